#pragma once

#include <array>
#include <memory>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCardModel.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/tween/Tween.h"

namespace bingo {

// A romance card: the boy stands below the left of the cells and the girl below the right; the
// first mark of a cell walks its half's figure one step toward the other, up to the target steps
// each, and the card claims bingo once both have arrived. A good bingo shows the boy proposing,
// then the room's win. A card joined in the middle of a round walks its figures from their start
// to where its marks put them.
class SplRoom2014RomanceCardView : public SplRoomCardView {
public:
    // Seconds a step's walk across takes.
    static constexpr double STEP_SECONDS = 0.6;

    SplRoom2014RomanceCardView();

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    void cleanUp() override;

    const std::shared_ptr<core::ScriptAnimator>& figure(int index) const {
        return _figures[static_cast<std::size_t>(index)];
    }
    const std::shared_ptr<core::ScriptAnimator>& proposal() const { return _proposal; }
    std::array<int, 2> position(int index) const;
    // The x the figure walks to at its current position.
    double targetX(int index) const;

protected:
    void performAfterCellMark(int cellId) override;
    bool checkForAutoBingo() override;
    void addWinAnim(int type, const std::shared_ptr<VOBingoWinAnim>& vo) override;
    void advanceCharacter(int cellId, int steps = 1);

private:
    std::shared_ptr<core::ScriptAnimator> makeFigure(const std::string& key, const platform::Value& script,
                                                     int frames) const;
    void walk(int index);
    double startX(int index) const;
    double endX(int index) const;

    std::weak_ptr<RoomModel> _roomModel;
    std::array<std::shared_ptr<core::ScriptAnimator>, 2> _figures;
    std::shared_ptr<core::ScriptAnimator> _proposal;
    std::shared_ptr<SplRoom2014RomanceCardModel::Positions> _charactersPositions;
    std::array<std::vector<int>, 2> _movingCells;
    std::vector<double> _layout;
    platform::Value _proposeClass;
    platform::Value _goodBingoClass;
    // The figures stand on the card: steps before that (restored marks) wait for it.
    bool _figuresPlaced = false;
    bool _configErrorLogged = false;
    std::array<platform::tween::TweenPtr, 2> _walks;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo

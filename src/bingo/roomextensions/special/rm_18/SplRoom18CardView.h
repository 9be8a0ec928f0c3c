#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "core/view/animator/ScriptAnimator.h"
#include "rules/special/PrinceRoomRules.h"

namespace bingo {

// A card of the prince room, 4 x 5 over 1-60, with a prince and a princess on it. The cells
// alternate between them like a checkerboard; each marked cell makes its figure play its next
// jump, four each, one jump at a time. Both figures arrived, or a full card, claims bingo by
// itself. When the server confirms, the prince proposes, the two give way to the card's love
// animation and the room's win follows.
class SplRoom18CardView : public SplRoomCardView {
public:
    static constexpr int PRINCE = PrinceRoomRules::PRINCE;
    static constexpr int PRINCESS = PrinceRoomRules::PRINCESS;

    SplRoom18CardView();
    ~SplRoom18CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    void cleanUp() override;

    const std::shared_ptr<core::ScriptAnimator>& character(int figure) const {
        return _characters[static_cast<std::size_t>(figure)];
    }
    int stepTrack(int figure) const { return _charactersStepTrack[static_cast<std::size_t>(figure)]; }
    std::size_t marksWaiting() const { return _daubFlow.size(); }
    bool jumping() const { return _jumping; }
    bool loveShown() const;

protected:
    void performAfterCellMark(int cellId) override;
    bool checkForAutoBingo() override;
    void addWinAnim(int type, const std::shared_ptr<VOBingoWinAnim>& vo) override;

private:
    std::shared_ptr<core::ScriptAnimator> makeFigure(const std::string& key, const std::string& scriptKey);
    void moveChar();
    void shiftDaubs();
    void checkForBingo();
    void replay(const std::vector<int>& marks);
    void removeFigures();
    bool inRunningGame() const;
    platform::display::DisplayObjectPtr loveAnim() const;

    std::array<std::shared_ptr<core::ScriptAnimator>, 2> _characters{};
    std::array<int, 2> _charactersStepTrack{0, 0};
    std::deque<int> _daubFlow;
    bool _jumping = false;
    std::map<std::string, platform::Value> _loadedClasses;
    std::weak_ptr<RoomModel> _roomModel;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo

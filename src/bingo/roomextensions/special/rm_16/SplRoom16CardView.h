#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "rules/special/BasketRoomRules.h"

namespace bingo {

class SplRoom16CardModel;

// A card of the gems-and-baskets room, 5 x 5 over 1-75. A daub reveals what its cell hides: a
// gem stays on the cell until its column's basket is revealed, then flies into it (1 s, pulling
// back first) and takes its slot; a basket with 3 gems glows full. Once the full baskets reach the
// room's target, as a gem lands, the card calls bingo by itself; from then on marks reveal nothing
// and gems in flight stop where they are, as they do when the round ends. A card joined again
// plays its marks in their order with moves that take no time.
class SplRoom16CardView : public SplRoomCardView {
public:
    static constexpr double FLY_TIME = 1;

    SplRoom16CardView();
    ~SplRoom16CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    void cleanUp() override;

    int collected() const { return _collected; }
    int target() const { return _target; }
    bool callMade() const { return _autoBingoCallMade; }
    int arrived(int column) const;
    int gemsRevealed(int column) const;
    int gemsFlying() const;
    const std::shared_ptr<platform::display::MovieClip>& basket(int column) const;
    const std::shared_ptr<platform::display::MovieClip>& gem(int column, int index) const;
    std::string counterText() const;
    bool titleShown() const;

protected:
    void performAfterCellMark(int cellId) override;

private:
    struct Gem {
        std::shared_ptr<platform::display::MovieClip> clip;
        platform::tween::TweenPtr move;
        bool landed = false;
    };

    void markStep(int cellId, bool instant);
    void sendGems(int column, bool instant);
    void land(int column, std::size_t index);
    void checkForBingo();
    void updateCounter();
    void hideTitle();
    platform::display::DisplayObjectPtr title() const;
    bool inActiveGame() const;
    std::shared_ptr<platform::display::MovieClip> newClip(const std::string& key) const;

    std::map<std::string, platform::Value> _loadedClasses;
    std::weak_ptr<RoomModel> _room;
    std::vector<std::vector<int>> _gemValues;
    std::array<std::shared_ptr<platform::display::MovieClip>, BasketRoomRules::COLUMNS> _baskets{};
    std::array<std::vector<Gem>, BasketRoomRules::COLUMNS> _gems{};
    std::array<int, BasketRoomRules::COLUMNS> _arrived{};
    std::shared_ptr<platform::display::Sprite> _gemLayer;
    double _scale = 1;
    int _target = 0;
    int _collected = 0;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo

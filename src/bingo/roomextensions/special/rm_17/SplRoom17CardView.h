#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "bingo/roomextensions/special/generic/SplRoomMarkQueue.h"
#include "core/view/FlashSprite.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/Tween.h"
#include "rules/special/GiftConveyorRules.h"

namespace bingo {

class SplRoom17CardModel;

// A card of the gift-conveyor room, 4 x 4 over 1-60. A daub on a cell with a gift drops the gift
// onto the conveyor along the card's foot; every later mark moves the conveyor one slot towards
// the carrier, who takes each gift that reaches the last slot up to his stack beside the card.
// Marks are served one at a time in their order. The card claims bingo by itself once the carrier
// has the room's "req_gift", or once every cell is daubed. A card joined again is played through
// its marks without animation and ends as live play would have.
class SplRoom17CardView : public SplRoomCardView {
public:
    using R = GiftConveyorRules;
    static constexpr double SLIDE_TIME = 1;
    static constexpr double DROP_DELAY = 0.5;
    static constexpr double DROP_TIME = 1;
    static constexpr double CARRIER_TIME = 0.75;
    static constexpr double NO_GIFT_WAIT = 1;
    // The art's gift is drawn this wide and high.
    static constexpr double GIFT_SIZE = 44;

    SplRoom17CardView();
    ~SplRoom17CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    void cleanUp() override;

    bool cardInitialized() const { return _initDone; }
    int target() const { return _target; }
    int collected() const { return _collected; }
    bool carrierUp() const { return _carrierUp; }
    bool carrierMoving() const { return _carrierTween != nullptr; }
    bool busy() const { return _daubFlow && _daubFlow->busy(); }
    bool claimed() const { return _autoBingoCallMade; }
    // The gift kind shown on each conveyor slot (0 empty).
    std::array<int, R::SLOTS> slotKinds() const;
    // The kinds stacked beside the card, bottom first.
    std::vector<int> stackedKinds() const;
    std::string counterText() const;
    const std::shared_ptr<platform::display::MovieClip>& carrier() const { return _carrier; }
    // Gifts on their way down from a cell, or lost.
    std::size_t giftsFalling() const { return _falling.size(); }
    const std::vector<platform::display::DisplayObjectPtr>& falling() const { return _falling; }

protected:
    void performAfterCellMark(int cellId) override;
    platform::Value setBingoAnimPayload(const platform::Value& payload) override;

private:
    void processDaub(int cellId, const SplRoomMarkQueue::Done& done);
    void afterMove(int cellId, const R::Step& step, const SplRoomMarkQueue::Done& done);
    void createGift(int cellId, const R::Step& step, const SplRoomMarkQueue::Done& done);
    void moveDown(std::function<void()> then = {});
    void pickUp(const std::shared_ptr<platform::display::MovieClip>& gift);
    void finishCarrier();
    void stackGift(const std::shared_ptr<platform::display::MovieClip>& gift, int place);
    void replay(const std::vector<int>& marks);
    void checkAutoBingo();
    bool allDaubed() const;
    void incrementGiftCounter();
    std::shared_ptr<platform::display::MovieClip> newGift(int kind, bool glow) const;
    std::shared_ptr<platform::display::DisplayObjectContainer> stack() const;
    double slotX(int slot) const;
    double slotY() const;
    double cellX(int cellId) const;
    double cellY(int cellId) const;
    bool stopped() const;
    bool inActiveGame() const;
    void stopAll();
    platform::tween::TweenPtr tween(const platform::display::DisplayObjectPtr& target, double seconds,
                                    platform::Value vars, std::function<void()> done);
    void after(double seconds, std::function<void()> step);

    std::map<std::string, platform::Value> _loadedClasses;
    std::weak_ptr<RoomModel> _room;
    std::vector<int> _gifts;
    double _scale = 1;
    int _target = 0;
    int _collected = 0;
    bool _carrierUp = true;
    R::Belt _belt;
    std::array<std::shared_ptr<platform::display::MovieClip>, R::SLOTS> _slots{};
    std::vector<platform::display::DisplayObjectPtr> _falling;
    std::vector<std::shared_ptr<platform::display::MovieClip>> _stacked;
    std::shared_ptr<core::FlashSprite> _giftLayer;
    std::shared_ptr<platform::display::MovieClip> _carrier;
    platform::tween::TweenPtr _carrierTween;
    bool _carrierGoingDown = false;
    std::function<void()> _carrierEnd;
    std::unique_ptr<SplRoomMarkQueue> _daubFlow;
    std::vector<platform::tween::TweenPtr> _tweens;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo

#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "core/utils/Tweener.h"
#include "platform/display/MovieClip.h"

namespace bingo {

class SplRoom22CardModel;
class SplRoom22CellView;

// A card of the lights room, 5 x 5 over 1-75, with four strings of four bulbs (blue, green,
// yellow, pink) and a counter of the lit strings against the room's target. The first daubed
// cell of a colour lights its string; the daub of the centre opens the gift, which pulses and
// goes. Marks are served in order, each at once; once the strings reach the target the card
// calls bingo by itself, and the marks after that wait, the card's touch off, until the server
// refuses the call. A card joined again plays its marks the same way, without the pulse.
class SplRoom22CardView : public SplRoomCardView {
public:
    static constexpr int CENTRE = 12;
    static constexpr double PULSE_TIME = 0.2;
    static constexpr double FADE_TIME = 0.15;
    static constexpr int PULSES = 3;

    SplRoom22CardView();
    ~SplRoom22CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    void cleanUp() override;

    int litStrings() const { return _litStrings; }
    int target() const { return _target; }
    bool callMade() const { return _autoBingoCallMade; }
    bool inputOn() const { return _cellsContainer && _cellsContainer->mouseChildren(); }
    std::size_t marksWaiting() const { return _queue.size(); }
    // The card gift while it is on the card (shown from the centre's daub until its pulse ends).
    const platform::display::DisplayObjectPtr& cardGift() const { return _cardGift; }
    bool giftOpened() const { return _giftOpened; }
    // Frame of the bulb named like "blue_1"; 0 when there is none.
    int bulbFrame(const std::string& name) const;
    std::string counterText() const;

protected:
    void performAfterCellMark(int cellId) override;
    platform::Value setBingoAnimPayload(const platform::Value& payload) override;
    void autoBingoCallReopened(bool refused) override;

private:
    void serveQueue();
    void daubFlow(int cellId, bool animate);
    void openGift(bool animate);
    void removeCardGift();
    void checkForBingo();
    void updateCounter();
    void setInput(bool on);
    bool inActiveGame() const;
    std::shared_ptr<SplRoom22CellView> lightCell(int cellId) const;
    platform::display::DisplayObjectPtr newArt(const std::string& key) const;

    std::map<std::string, platform::Value> _loadedClasses;
    std::weak_ptr<RoomModel> _room;
    std::weak_ptr<SplRoom22CardModel> _cardModel;
    int _scale = 1;
    std::shared_ptr<platform::display::DisplayObjectContainer> _lights;
    platform::display::DisplayObjectPtr _cardGift;
    std::array<int, 5> _colorCounters{};
    int _litStrings = 0;
    int _target = 0;
    static constexpr int LIGHTS_PER_COLOR = 1;
    std::deque<int> _queue;
    // The queue's first mark has been served: it waits on the card's call.
    bool _frontServed = false;
    bool _replaying = false;
    bool _giftOpened = false;
    std::shared_ptr<core::Tweener> _pulse;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo

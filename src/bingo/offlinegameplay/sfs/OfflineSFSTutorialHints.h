#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"
#include "platform/mvc/Injector.h"

namespace bingo {

class CardView;

// The first-session round's hints on the game screen, on the player's first card: 4.5 s after
// each call a glow on every called number still undaubed, and once the card holds a bingo a
// pulse on its first five cells and then, until the player calls bingo, on its bingo button.
class OfflineSFSTutorialHints {
public:
    static constexpr double GLOW_DELAY_SECONDS = 4.5;
    static constexpr double PULSE_STEP_SECONDS = 0.15;
    static constexpr double PULSE_GROWTH = 4;
    static constexpr int PULSE_STEPS = 6;

    explicit OfflineSFSTutorialHints(std::weak_ptr<platform::mvc::Injector> injector);
    ~OfflineSFSTutorialHints();
    OfflineSFSTutorialHints(const OfflineSFSTutorialHints&) = delete;
    OfflineSFSTutorialHints& operator=(const OfflineSFSTutorialHints&) = delete;

    // After a called number.
    void afterCall();
    // The round has ended: the bingo hint stops.
    void stop();
    bool bingoHintRunning() const { return _running; }
    // The round's first card on the game screen; null without one.
    std::shared_ptr<CardView> firstCard() const;

private:
    struct Pulse;

    void scheduleGlows(const std::shared_ptr<CardView>& card);
    void startBingoHint(const std::shared_ptr<CardView>& card);
    void pulse(const std::shared_ptr<Pulse>& pulse);
    void dropButtonListener();

    std::weak_ptr<platform::mvc::Injector> _injector;
    bool _running = false;
    std::weak_ptr<CardView> _hintCard;
    std::weak_ptr<platform::display::DisplayObject> _button;
    platform::events::ListenerId _buttonListener = 0;
    // Delayed calls and tweens that fall due after this object has gone do nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo

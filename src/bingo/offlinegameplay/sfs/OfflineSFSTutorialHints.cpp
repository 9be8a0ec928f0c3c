/*
 * Shows two hints on the first card: a delayed glow on called numbers still undaubed, and a
 * pulsing of the first five cells and the bingo button once the card has a bingo. afterCall drives
 * both. The pulses share the _running flag and check it at each step, so clearing it makes every
 * target return to its own rectangle at its next step. Delayed callbacks hold a weak reference to
 * _alive and do nothing once it has expired.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSTutorialHints.h"

#include "bingo/models/room/RoomModel.h"
#include "bingo/view/room/RoomView.h"
#include "bingo/view/room/card/CardView.h"
#include "bingo/view/room/card/CellView.h"
#include "bingo/view/room/gamescreen/GameScreenView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {

using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::DisplayObjectPtr;
using platform::display::MovieClip;

// One target's pulse: its own rectangle and the one grown on every side, swapped step by step.
struct OfflineSFSTutorialHints::Pulse {
    // Weak, so a pending pulse does not keep a removed display object alive.
    std::weak_ptr<platform::display::DisplayObject> target;
    bool button = false;
    int steps = 0;
    double rect[4] = {};
    double grown[4] = {};
};

OfflineSFSTutorialHints::OfflineSFSTutorialHints(std::weak_ptr<platform::mvc::Injector> injector)
    : _injector(std::move(injector)) {}

// The click listener captures this and has to be gone before the object is.
OfflineSFSTutorialHints::~OfflineSFSTutorialHints() {
    dropButtonListener();
}

// Each link from injector to card can be absent, for instance before the room is shown; the result
// is then null and callers do nothing.
std::shared_ptr<CardView> OfflineSFSTutorialHints::firstCard() const {
    const auto injector = _injector.lock();
    if (!injector || !injector->hasMapping<RoomView>()) return nullptr;
    const auto room = injector->getInstance<RoomView>();
    const auto screen = room ? std::dynamic_pointer_cast<GameScreenView>(room->gameScreenView()) : nullptr;
    return screen ? screen->getCard(0) : nullptr;
}

void OfflineSFSTutorialHints::afterCall() {
    const auto card = firstCard();
    const auto injector = _injector.lock();
    if (!card || !injector || !injector->hasMapping<RoomModel>()) return;
    scheduleGlows(card);
    const auto room = injector->getInstance<RoomModel>();
    const auto& cards = room ? room->cards() : std::vector<std::shared_ptr<CardModel>>{};
    // The _running test keeps later calls from starting a second set of pulses on the same targets
    // while one is active.
    if (!cards.empty() && cards.front() && cards.front()->hasABingo() && !card->isBingoForNewUser && !_running)
        startBingoHint(card);
}

void OfflineSFSTutorialHints::scheduleGlows(const std::shared_ptr<CardView>& card) {
    const auto injector = _injector.lock();
    const auto room = injector ? injector->getInstance<RoomModel>() : nullptr;
    if (!room) return;
    std::weak_ptr<int> alive = _alive;
    for (int number : room->calledNumbers()) {
        const auto cell = card->getCellByValue(number);
        // Daubed cells are skipped now, and the frame is checked again after the delay because the
        // player may daub in between.
        if (!cell || cell->daubState() != CellView::DAUB_TYPE_UNDAUBD) continue;
        std::weak_ptr<CellView> weak = cell;
        platform::tween::TweenEngine::shared().delayedCall(GLOW_DELAY_SECONDS, [alive, weak] {
            const auto still = weak.lock();
            if (alive.expired() || !still) return;
            // Only on a number that still shows undaubed; art without a glow shows none.
            const auto clip = std::dynamic_pointer_cast<MovieClip>(still->textToDisplay());
            if (!clip || clip->currentFrame() != 1) return;
            if (const auto glow = std::dynamic_pointer_cast<MovieClip>(clip->getChildByName("glow")))
                glow->gotoAndPlay(2);
        });
    }
}

// Gives each target its own Pulse, so the cells and the button move independently and share only
// _running and _hintCard.
void OfflineSFSTutorialHints::startBingoHint(const std::shared_ptr<CardView>& card) {
    _running = true;
    _hintCard = card;
    std::vector<std::pair<DisplayObjectPtr, bool>> targets;
    for (int pos = 0; pos < 5; ++pos)
        if (auto cell = card->getCellByPos(pos)) targets.emplace_back(cell, false);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(card->backGround());
    if (auto button = art ? art->getChildByName("bingoBtn") : nullptr) {
        // Only one listener is tracked, so an earlier one is removed before its id is overwritten.
        dropButtonListener();
        _button = button;
        // A click only clears the flag; the targets are put back by their own next step.
        _buttonListener = button->addEventListener(platform::display::MouseEvent::CLICK,
                                                   [this](platform::events::Event&) { _running = false; });
        targets.emplace_back(button, true);
    }
    for (const auto& [target, button] : targets) {
        auto p = std::make_shared<Pulse>();
        p->target = target;
        p->button = button;
        const double own[4] = {target->x(), target->y(), target->width(), target->height()};
        // Growing by the same amount on each side keeps the centre in place: with a growth of 10,
        // x 50 and width 100 become 40 and 120.
        const double big[4] = {own[0] - PULSE_GROWTH, own[1] - PULSE_GROWTH, own[2] + 2 * PULSE_GROWTH,
                               own[3] + 2 * PULSE_GROWTH};
        for (int i = 0; i < 4; ++i) {
            p->rect[i] = own[i];
            p->grown[i] = big[i];
        }
        pulse(p);
    }
}

// Performs one step and schedules the next through a callback that holds the Pulse, which keeps it
// alive between steps. The chain ends when the target is gone, the hint stops, a cell has used up
// its steps or no tween could be started.
void OfflineSFSTutorialHints::pulse(const std::shared_ptr<Pulse>& p) {
    const auto target = p->target.lock();
    if (!target) return;
    const auto card = _hintCard.lock();
    // A vanished card, or one whose isBingoForNewUser flag is set, ends the hint for every target,
    // not just this one.
    if (!card || card->isBingoForNewUser) _running = false;
    const auto place = [&target](const double* r) {
        target->setX(r[0]);
        target->setY(r[1]);
        target->setWidth(r[2]);
        target->setHeight(r[3]);
    };
    if (!_running) {
        place(p->rect);
        return;
    }
    ++p->steps;
    std::weak_ptr<int> alive = _alive;
    const auto next = [this, alive, p] {
        if (!alive.expired()) pulse(p);
    };
    // Cells pulse for PULSE_STEPS steps and then rest in their own rectangle, even while the hint
    // is still running.
    if (!p->button && p->steps > PULSE_STEPS) {
        place(p->rect);
        return;
    }
    // The button waits through those same steps without moving, so it starts to pulse as the cells
    // finish, and then goes on until the hint stops.
    if (p->button && p->steps <= PULSE_STEPS) {
        platform::tween::TweenEngine::shared().delayedCall(PULSE_STEP_SECONDS, next);
        return;
    }
    // Odd steps grow, even ones shrink back.
    const double* to = p->steps % 2 == 1 ? p->grown : p->rect;
    Value vars = Value::object();
    vars.set("x", to[0]);
    vars.set("y", to[1]);
    vars.set("width", to[2]);
    vars.set("height", to[3]);
    vars.set("ease", "Linear.easeNone");
    vars.set("onComplete", Value::function(next));
    // If the tween is refused, the target goes back to its own rectangle rather than staying at a
    // grown size.
    if (!platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(target), PULSE_STEP_SECONDS,
                                                   vars))
        place(p->rect);
}

// Clears the flag without touching the targets; pulses under way restore them at their next step.
void OfflineSFSTutorialHints::stop() {
    _running = false;
    dropButtonListener();
}

// Can be called repeatedly: the id is reset to 0, which stands for no listener, and a button that
// is already gone is skipped.
void OfflineSFSTutorialHints::dropButtonListener() {
    if (auto button = _button.lock(); button && _buttonListener) button->removeEventListener(_buttonListener);
    _buttonListener = 0;
    _button.reset();
}

}  // namespace bingo

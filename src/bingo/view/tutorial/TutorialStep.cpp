/*
 * Creates tutorial steps by id and runs what they share: the focus layer, message and arrow, the
 * context bus listeners, delayed calls and the final clean-up. A step needs its bus before
 * start(), because listeners added without one are silently dropped. Its end is announced by an
 * event on the step itself, and it stays up until cleanUp() is called. Once cleaned, a step
 * ignores new context listeners, pending delays and requests to report its end.
 */
#include "bingo/view/tutorial/TutorialStep.h"

#include "bingo/events/LoggerEvent.h"
#include "bingo/events/TutorialEvent.h"
#include "bingo/view/tutorial/Arrow.h"
#include "bingo/view/tutorial/FocusLayer.h"
#include "bingo/view/tutorial/MediatorsListTutorial.h"
#include "bingo/view/tutorial/MsgBody.h"
#include "bingo/view/tutorial/TutStep_0_EnterRoom.h"
#include "bingo/view/tutorial/TutStep_0_SwitchLobby.h"
#include "bingo/view/tutorial/TutStep_1_BuyCard.h"
#include "bingo/view/tutorial/TutStep_2_NumberCalling.h"
#include "bingo/view/tutorial/TutStep_3_Daubs.h"
#include "bingo/view/tutorial/TutStep_3_FirstDaub.h"
#include "bingo/view/tutorial/TutStep_4_BoosterUse.h"
#include "bingo/view/tutorial/TutStep_5_Bingo.h"
#include "bingo/view/tutorial/TutStep_6_Collection.h"
#include "bingo/view/tutorial/TutStep_7_HomeBtn.h"
#include "bingo/view/tutorial/TutStep_8_BuyCard2.h"
#include "bingo/view/tutorial/TutStep_9_GameSummary.h"
#include "bingo/view/tutorial/TutorialScale.h"
#include "bingo/vo/logger/LoggerTypeTutorial.h"
#include "core/events/GameTimerEvent.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/mvc/MediatorMap.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::TutorialStep, "com.torvik.bingo.view.tutorial::TutorialStep")

namespace bingo {

std::shared_ptr<TutorialStep> TutorialStep::create(int id, const platform::Value& params) {
    std::shared_ptr<TutorialStep> step;
    switch (id) {
        case STEP_0_0_SWITCH_LOBBY:
            step = std::make_shared<TutStep_0_SwitchLobby>();
            break;
        case STEP_0_ROOM_ENTER:
            step = std::make_shared<TutStep_0_EnterRoom>();
            break;
        case STEP_1_BUY_CARD:
            step = std::make_shared<TutStep_1_BuyCard>();
            break;
        case STEP_2_NUMBER_CALLING:
            step = std::make_shared<TutStep_2_NumberCalling>();
            break;
        case STEP_3_FIRST_DAUB:
            step = std::make_shared<TutStep_3_FirstDaub>();
            break;
        case STEP_3_FURTHER_DAUBS:
            step = std::make_shared<TutStep_3_Daubs>();
            break;
        case STEP_4_BOOSTER_USE:
            step = std::make_shared<TutStep_4_BoosterUse>();
            break;
        case STEP_5_BINGO:
            step = std::make_shared<TutStep_5_Bingo>();
            break;
        case STEP_6_COLLECTION_SCREEN:
            step = std::make_shared<TutStep_6_Collection>();
            break;
        case STEP_7_HOME_BTN:
            step = std::make_shared<TutStep_7_HomeBtn>();
            break;
        case STEP_8_BUYCARD2:
            step = std::make_shared<TutStep_8_BuyCard2>();
            break;
        case STEP_9_GAME_SUMMARY:
            step = std::make_shared<TutStep_9_GameSummary>();
            break;
        default:
            step = std::make_shared<TutorialStep>();
            break;
    }
    // The requested id is kept even when the default case made a bare step, so type() returns what
    // was asked for.
    step->_type = id;
    if (!params.isNullish()) step->setParam(params);
    return step;
}

void TutorialStep::mapMediators(platform::mvc::MediatorMap& mediatorMap) {
    core::Guard::logged([&] {
        for (const auto& pair : MediatorsListTutorial().getList())
            mediatorMap.mapView(pair.viewClass, pair.mediatorClass);
    });
}

// The scale is read once, when the step is built.
TutorialStep::TutorialStep() : _scale(tutorialScale()) {}

// Holds one handler per event type: adding a second for the same type replaces the first.
void TutorialStep::addContextEventListener(const std::string& type, Handler handler) {
    if (!_bus || _cleaned) return;
    // The old listener has to go before its id is overwritten, or it would stay on the bus with no
    // id left to remove it by.
    removeContextEventListener(type);
    _contextListeners[type] = _bus->addEventListener(type, std::move(handler));
}

void TutorialStep::removeContextEventListener(const std::string& type) {
    auto it = _contextListeners.find(type);
    if (it == _contextListeners.end()) return;
    if (_bus) _bus->removeEventListener(it->second);
    _contextListeners.erase(it);
}

// Overrides call this first, so the step is active and on the timer before they add their own
// parts.
void TutorialStep::start() {
    _active = true;
    registerToTimer();
}

// Dispatched on the step, not on the context bus, so the owner listens to the step object. It
// neither stops the step nor removes anything.
void TutorialStep::stepEndEventListener() {
    if (_cleaned) return;
    dispatchEvent(std::make_shared<TutorialEvent>(TutorialEvent::STEP_COMPLETE));
}

// A step has at most one message; the earlier one is cleaned up before the new box takes its
// place. The focus layer and the arrow follow the same rule.
void TutorialStep::addMsg(double x, double y, double width, const std::string& text, int lines) {
    if (_msg) _msg->cleanUp();
    _msg = std::make_shared<MsgBody>(x, y, width, text, lines);
    addChild(_msg);
}

platform::Value TutorialStep::aimedAt(const platform::display::DisplayObject& target,
                                      const platform::display::DisplayObject& layer) {
    return aimedAt(target.getBounds(&layer));
}

// Turns scaled layer units into base units: at scale 2, an area of (196, 668, 400, 486) becomes
// (98, 334, 200, 243).
platform::Value TutorialStep::aimedAt(const platform::display::Rectangle& bounds) {
    const double s = tutorialScale();
    auto hole = platform::Value::object();
    hole.set("x", bounds.x / s);
    hole.set("y", bounds.y / s);
    hole.set("width", bounds.width / s);
    hole.set("height", bounds.height / s);
    auto params = platform::Value::object();
    params.set("hole", hole);
    return params;
}

platform::display::Rectangle TutorialStep::hole(double x, double y, double width, double height) const {
    const platform::Value aimed = _params.isObject() ? _params.get("hole") : platform::Value();
    // A hole without a positive width and height falls back to the caller's own rectangle as a
    // whole; x and y are not checked, so 0 or negative positions are accepted.
    if (!aimed.isObject() || aimed.get("width").toNumber() <= 0 || aimed.get("height").toNumber() <= 0)
        return {x, y, width, height};
    return {aimed.get("x").toNumber(), aimed.get("y").toNumber(), aimed.get("width").toNumber(),
            aimed.get("height").toNumber()};
}

void TutorialStep::addFocusRect(double x, double y, double width, double height) {
    if (_focus) _focus->cleanUp();
    _focus = std::make_shared<FocusLayer>(x, y, width, height);
    addChild(_focus);
}

void TutorialStep::addArrow(double x, double y, int direction) {
    if (_arrow) _arrow->cleanUp();
    _arrow = std::make_shared<Arrow>(x, y, direction);
    addChild(_arrow);
    _arrow->show();
}

void TutorialStep::registerToTimer() {
    // A non-zero id means the step is already on the timer, so starting twice does not register it
    // twice.
    if (!_bus || _timerListener) return;
    _timerListener = _bus->addEventListener(core::GameTimerEvent::TIMER,
                                            [this](platform::events::Event& tick) { timerListener(tick); });
}

void TutorialStep::deregisterFromTimer() {
    if (_bus && _timerListener) _bus->removeEventListener(_timerListener);
    _timerListener = 0;
}

// The delayed call is never cancelled; it decides when it fires whether fn may still run. stop()
// does not hold it back.
void TutorialStep::after(double seconds, std::function<void()> fn) {
    std::weak_ptr<int> alive = _alive;
    platform::tween::TweenEngine::shared().delayedCall(seconds, [this, alive, fn = std::move(fn)] {
        // The weak pointer expires when the step is destroyed, so it is tested before _cleaned,
        // which can only be read while the step exists.
        if (!alive.expired() && !_cleaned) fn();
    });
}

void TutorialStep::sendOnBus(const std::shared_ptr<platform::events::Event>& event) {
    if (_bus) _bus->dispatchEvent(event);
}

// Runs once; later calls return at once, so a named step is logged a single time. A step with an
// empty _loggerName leaves no logger record.
void TutorialStep::cleanUp() {
    if (_cleaned) return;
    if (!_loggerName.empty()) {
        auto record = std::make_shared<LoggerTypeTutorial>();
        record->step = _loggerName;
        dispatchContextEvent(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_TUTORIAL, record));
    }
    // Set before the teardown below, so that a call back into the step meanwhile cannot clean it
    // twice, add context listeners or report an end.
    _cleaned = true;
    stop();
    // Listeners are removed by id and the map is cleared afterwards, because
    // removeContextEventListener() erases entries and would invalidate this loop's iterator.
    for (const auto& [type, id] : _contextListeners)
        if (_bus) _bus->removeEventListener(id);
    _contextListeners.clear();
    if (_focus) _focus->cleanUp();
    if (_msg) _msg->cleanUp();
    if (_arrow) _arrow->cleanUp();
    _focus = nullptr;
    _msg = nullptr;
    _arrow = nullptr;
    // Needs the bus to remove the timer listener, so it comes before _bus is dropped.
    deregisterFromTimer();
    _bus = nullptr;
    BingoView::cleanUp();
}

}  // namespace bingo

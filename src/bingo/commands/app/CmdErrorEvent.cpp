/*
 * Turns an error into texts and flags in outcomeOf, then logs, records and shows them from
 * execute. The command stays detained while the popup waits for its button, whose callback
 * releases it. While the splash is up the popup is built here and handed to the controller;
 * otherwise a PopupCreateEvent asks for it. The loading overlay's open requests are closed last.
 */
#include "bingo/commands/app/CmdErrorEvent.h"

#include "bingo/commands/app/CmdCoreLoadingScreenAddRemove.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/utils/BingoUtils.h"
#include "bingo/vo/logger/LoggerTypeErrorPopupVO.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/GameEnvironment.h"
#include "core/events/GameErrorEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/models/GamePlayer.h"
#include "core/services/GameTimer.h"
#include "core/services/popup/PopupController.h"
#include "core/utils/JsonHelpers.h"
#include "core/view/ViewPort.h"
#include "core/view/ViewPortLayer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/mvc/Injector.h"

namespace bingo {

using core::GameErrorEvent;
using platform::Value;

namespace {

// Containers are written out as JSON, so that a structured fault stays readable in the logs.
std::string textOf(const Value& v) {
    return v.isContainer() ? core::JsonHelpers::jsonString(v) : v.toString();
}

// The fraction is kept: 2500 ms is divided to 2.5.
std::string seconds(double ms) {
    return Value(ms / 1000).toString();
}

}  // namespace

// Works from its arguments alone. Fields left empty act as switches in execute: no loggerName
// means no logger event, no recordData no record, and no title no popup.
CmdErrorEvent::Outcome CmdErrorEvent::outcomeOf(int kind, const Value& data, double nowMs) {
    Outcome out;
    switch (kind) {
        case GameErrorEvent::TYPE_AMF_FAULT: {
            out.title = "Connection Problem";
            out.button = "Reload";
            out.loggerName = LoggerEvent::TYPE_RELOAD_POPUP;
            out.errorId = "AMF_EXCEPTION";
            std::string body = "Something went wrong.";
            out.errorType = "AMF Failure";
            // A fault comes either as plain text or as an object whose "message" is text or a
            // further object.
            if (data.isString()) {
                out.errorMessage = "AMF::" + data.toString();
                out.recordData = data.toString();
            } else {
                const Value m = data.get("message");
                out.errorMessage = "AMF::" + textOf(m);
                out.recordData = textOf(m);
                // Tested on the whole message text, JSON included, and before the nested case, so
                // a network fault gets the connection wording whatever its shape.
                if (textOf(m).find("NetStatus") != std::string::npos) {
                    body = "Looks like you've lost the internet connection.";
                } else if (m.isContainer() && m.get("message").isString()) {
                    const std::string t = m.get("message").toString();
                    // The first word of a nested message is cut off before the player sees it: "E7
                    // Room is full" shows "Room is full", while a single word is shown as it is.
                    const std::size_t blank = t.find(' ');
                    body = blank == std::string::npos ? t : t.substr(blank + 1);
                    // Set for this nested shape alone; the other faults stay "AMF Failure" in the
                    // log.
                    out.errorType = "AMF Exception";
                }
            }
            out.body = body + "\n Please click reload to reload the game.";
            break;
        }
        case GameErrorEvent::TYPE_SFS_CONNECTION_LOST:
            out.title = "Connection Lost";
            // After a reconnect from this popup failed as well, only a new start helps.
            if (data.get("reload").toBool()) {
                out.body = "Connection Lost!\n Please click reload to reload the game.";
                out.button = "Reload";
            } else {
                out.body = "Connection Lost!\n Please click reconnect.";
                out.button = "Reconnect";
                // The reconnect variant is the one outcome that does not ask for an immediate
                // popup.
                out.immediate = false;
                out.reconnect = true;
            }
            out.loggerName = LoggerEvent::TYPE_RECONNECT_POPUP;
            out.errorType = "SFS Connection Lost";
            out.errorMessage = "SFS Connection Lost";
            out.errorId = "SFS_CONNECTION_LOST";
            // Tells how long the link had been silent: with nowMs at 60000 and lastIn at 45000 the
            // record says 15 for lastIn. Both times must come from the clock that gives nowMs.
            out.recordData = "SFS Connection Lost! [lastIn:" + seconds(nowMs - data.get("lastIn").toNumber()) +
                             ", lastOut:" + seconds(nowMs - data.get("lastOut").toNumber()) + "]";
            // Holds for both variants, also for the one that ends in a reload.
            out.isFatal = false;
            break;
        case GameErrorEvent::TYPE_NO_INTERNET:
            out.title = "No Internet!";
            out.body = "Looks like you've lost the internet connection.\n Please check the internet connection & click "
                       "reload to reload the game.";
            out.button = "Reload";
            out.loggerName = LoggerEvent::TYPE_RELOAD_POPUP;
            out.errorType = "Internet Lost";
            out.errorId = "NO_INTERNET";
            // The detail may be plain text, as CmdErrorAssetLoadFail sends it, or the "message" of
            // an object.
            out.recordData = "NO_INTERNET - " + (data.isString() ? data.toString() : textOf(data.get("message")));
            out.errorMessage = out.recordData;
            break;
        default:
            break;
    }
    return out;
}

// A splash can still be mapped after it was taken off the screen, so having a parent is what
// counts as being up.
std::shared_ptr<platform::display::DisplayObject> CmdErrorEvent::splashOnScreen() const {
    auto injector = this->injector();
    if (!injector || !injector->hasMapping<platform::display::DisplayObject>("splashScreen")) return nullptr;
    auto splash = injector->getInstance<platform::display::DisplayObject>("splashScreen");
    return splash && splash->parent() ? splash : nullptr;
}

// Takes the place of the PopupCreateEvent, so what the popup needs is done by hand here: its data,
// its container and its size.
void CmdErrorEvent::showOverSplash(const std::shared_ptr<PopupVOGeneric>& vo,
                                   platform::display::DisplayObjectContainer* splashParent, bool immediate) {
    // The splash covers the popup layer until the first screen: during start-up the popup goes
    // above it, fitted to the screen as the layer would fit it.
    auto parent =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(splashParent->shared_from_this());
    vo->customContainer = parent;
    vo->hasNoMediator = true;
    auto popup = std::make_shared<PopupGeneric>();
    popup->setVO(nsVOSetterKey(), vo);
    // Comes after setVO, so that the popup has its content when it is fitted.
    UILayout::fitToScreen(*popup);
    if (auto controller = getInjectedInstance<core::PopupController>()) controller->add(popup, immediate, true);
}

void CmdErrorEvent::execute() {
    auto event = eventAs<GameErrorEvent>();
    auto error = event ? event->errorData() : nullptr;
    // An event without error data ends the command at once, before anything is detained.
    if (!error) {
        BingoCommand::execute();
        return;
    }
    // Holds the command until one release: from the button's callback, or below when there is no
    // popup to show.
    setDetainCounter(1);
    auto timer = getInjectedInstance<core::GameTimer>();
    const Outcome out = outcomeOf(error->type(), error->data(), timer ? timer->clientTime() : 0);
    if (!out.loggerName.empty()) {
        auto payload = std::make_shared<LoggerTypeErrorPopupVO>();
        payload->errorType = out.errorType;
        payload->errorMessage = out.errorMessage;
        dispatch(std::make_shared<LoggerEvent>(out.loggerName, payload));
    }
    // The same record goes two ways, to the analytics back end and as LOG_ERROR to the listeners
    // in the app.
    if (!out.recordData.empty()) {
        auto player = getInjectedInstance<core::GamePlayer>();
        auto env = core::GameEnvironment::current();
        Value record = Value::object();
        record.set("type", "ERROR");
        record.set("user_id", player ? player->id() : std::string());
        record.set("build", env ? env->getString(core::GameEnvironment::KEY_VERSION) : Value());
        record.set("data", out.recordData);
        record.set("errorId", out.errorId);
        record.set("isFatal", out.isFatal);
        BingoUtils::logAnalytics(record);
        dispatch(std::make_shared<core::GameEvent>(core::GameEvent::LOG_ERROR, record));
    }
    // An unknown kind has no button that could release the command later, so it is released here.
    if (out.title.empty()) {
        release();
        return;
    }
    auto viewport = getInjectedInstance<core::ViewPort>();
    // An error can come before CmdContextInitComplete has enabled the layers.
    if (viewport) viewport->popupContainer()->setEnabled(true);
    auto vo = std::make_shared<PopupVOGeneric>();
    // Above the loading overlay, whatever still asks for it, so that the button can be pressed.
    if (viewport) vo->customContainer = viewport->topMostContainer();
    vo->title = out.title;
    vo->body = out.body;
    vo->buttonTexts = {out.button};
    vo->hideClose = true;
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    vo->picture = PopupVOGeneric::PICTURE_CONNECTION;
    // Copied out, since the callback runs long after this method and its locals are gone.
    const Value payload = error->data();
    const bool reconnect = out.reconnect;
    // The callback uses a raw this, and the weak pointer tells whether it is still valid. A strong
    // one would let the popup keep the command alive.
    std::weak_ptr<platform::mvc::Command> self = shared_from_this();
    vo->callback = platform::Callback([this, self, reconnect, payload](const Value&) {
        if (self.expired()) return;
        if (reconnect) {
            dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_RECONNECT));
            dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::RECONNECT));
        } else {
            dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_RELOAD));
            // The reload event carries the error's own data along.
            dispatch(std::make_shared<core::GameEvent>(core::GameEvent::RELOAD, payload));
        }
        // Comes after the dispatches, because the command may be gone once it is released.
        release();
    });
    if (auto splash = splashOnScreen()) {
        showOverSplash(vo, splash->parent(), out.immediate);
    } else {
        auto request = std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo,
                                                                  out.immediate);
        // What went wrong is said before any offer that waits.
        request->aheadOfQueue = true;
        dispatch(std::make_shared<core::PopupCreateEvent>(request));
    }
    // Every open overlay request is released, however many there are; a later request shows it
    // again.
    auto counter = getInjectedInstance<int>(CmdCoreLoadingScreenAddRemove::COUNTER_NAME);
    // Each remove maps a fresh int in place of this one, so the loop runs on its own copy: 3 open
    // requests send three removes, and the last takes the overlay down.
    for (int open = counter ? *counter : 0; open > 0; --open)
        dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
}

}  // namespace bingo

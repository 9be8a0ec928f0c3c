/*
 * Reads the update prompt from the app parameters, shows it as a popup and decides from the button
 * whether start-up goes on. execute keeps the event's start-up callback in _continue and leaves
 * the command open; the popup answers through popupCallback, which may call continueStartup and
 * then releases the command.
 */
#include "bingo/device/commands/CmdAppUpdatePopup.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/device/services/RateAppService.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/GameClass.h"
#include "core/GameEnvironment.h"
#include "core/models/AppParams.h"
#include "core/services/popup/PopupController.h"
#include "platform/mvc/Injector.h"
#include "platform/value/Json.h"

namespace bingo {

using platform::Value;

void CmdAppUpdatePopup::execute() {
    auto event = eventAs<core::GameEvent>();
    Value callback = event ? event->eventData()->data().get("callback") : Value();
    // Without a usable callback _continue stays empty, and continueStartup then does nothing.
    if (callback.isFunction() && callback.callback()) _continue = *callback.callback();

    auto params = getInjectedInstance<core::AppParams>();
    Value text = params ? params->getString("upgrade_popup") : Value();
    // Unlike the lenient reader, a prompt that does not parse is told apart from an empty one.
    Value prompt = platform::Json::parseOr(text.isNullish() ? std::string() : text.toString(), Value());
    if (!prompt.isObject()) {
        log("upgrade popup is not a JSON object, skipped");
        continueStartup();
        BingoCommand::execute();
        return;
    }
    // From here the command stays open until popupCallback releases it. The skipped prompt above
    // returns before this and ends through the base's execute instead.
    setDetainCounter(1);
    // Only the exact word "suggest" makes the update optional; a missing or different poptype
    // hides the close button.
    _suggest = prompt.get("poptype").toString() == "suggest";
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = prompt.get("title").isNullish() ? std::string() : prompt.get("title").toString();
    vo->body = prompt.get("desc").isNullish() ? std::string() : prompt.get("desc").toString();
    vo->buttonTexts = {prompt.get("button").isNullish() ? std::string() : prompt.get("button").toString()};
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    vo->hideClose = !_suggest;
    vo->customContainer = getInjectedInstance<core::GameClass>("radudArove");
    vo->hasNoMediator = true;
    // The popup's data holds the callback, so it refers to the command weakly: a press after the
    // command is gone is ignored before this is used.
    std::weak_ptr<platform::mvc::Command> self = shared_from_this();
    vo->callback = platform::Callback([this, self](const Value& button) {
        if (!self.expired()) popupCallback(button.toInt());
    });
    auto popup = std::make_shared<PopupGeneric>();
    popup->setVO(nsVOSetterKey(), vo);

    UILayout::fitToScreen(*popup);
    if (auto controller = getInjectedInstance<core::PopupController>()) controller->add(popup, true);
}

// Button 1 is the prompt's single button, and other numbers count as closing. For a suggested
// update, 1 opens the store and start-up goes on; for a required one, 1 opens the store only.
void CmdAppUpdatePopup::popupCallback(int button) {
    if (button == 1) {
        log("Show Store");
        if (auto injector = this->injector()) {
            // The service is mapped only when the context has none, so an existing one is used
            // again.
            if (!injector->hasMapping<RateAppService>()) injector->mapSingleton<RateAppService>();
            injector->getInstance<RateAppService>()->initService();
        }
        dispatch(std::make_shared<BingoEvent>(BingoEvent::UPDATE_APP));
        // A suggested update may be taken later: the game goes on meanwhile.
        if (_suggest) continueStartup();
    } else {
        continueStartup();
    }
    release();
}

void CmdAppUpdatePopup::continueStartup() {
    if (_continue) _continue.call({});
}

}  // namespace bingo

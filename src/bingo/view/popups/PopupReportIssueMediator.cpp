/*
 * Turns the report popup's upload request into a log upload and reports the outcome in a new
 * message popup. The request arrives as an event on the popup; the screenshot and contact data are
 * gathered at that moment, while the result is handled later by a callback that does not use the
 * mediator. That callback reaches the screen through the event bus alone.
 */
#include "bingo/view/popups/PopupReportIssueMediator.h"

#include "bingo/core/view/BingoViewPort.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/PopupReportIssue.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/utils/Log.h"
#include "core/utils/LogUpload.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupReportIssueMediator, "com.torvik.bingo.view.popups::PopupReportIssueMediator")

namespace bingo {

using platform::Value;

void PopupReportIssueMediator::onRegister() {
    BingoPopupMediator::onRegister();
    if (_popup)
        _uploadListener = _popup->addEventListener(PopupReportIssue::UPLOAD_SCREENSHOT,
                                                   [this](platform::events::Event&) { upload(); });
}

void PopupReportIssueMediator::upload() {
    auto viewport = getInjectedInstance<BingoViewPort>();
    // With no view port the screenshot is an empty string and the report still goes out.
    const std::string screenshot = viewport ? viewport->getScreenShotBase64(600, 90, false) : std::string();
    Value contact = Value::object();
    auto player = getInjectedInstance<BingoPlayer>();
    // Without a player the three keys are still present, each holding null.
    contact.set("id", player ? Value(player->id()) : Value(nullptr));
    contact.set("name", player ? player->userInfo().get("name") : Value(nullptr));
    contact.set("email", player ? player->userInfo().get("email") : Value(nullptr));

    // The answer comes after the popup has closed; it needs only the bus and the texts.
    std::weak_ptr<platform::events::EventDispatcher> bus = eventDispatcher();
    auto locale = getInjectedInstance<core::LocaleXML>();
    // The bus is held weakly, so a pending upload does not keep it alive; the locale is held
    // strongly, so its texts can still be read when the answer comes.
    core::LogUpload::flushLogTraces(screenshot, contact, [bus, locale](bool uploaded) {
        auto live = bus.lock();
        if (!live) return;
        // Gives an empty string without a locale. The failure title and body below are fixed
        // strings and do not depend on it.
        auto msg = [&locale](const char* id) { return locale ? locale->msg(id) : std::string(); };
        auto vo = std::make_shared<PopupVOGeneric>();
        if (uploaded) {
            vo->title = msg("257");
            vo->body = msg("258");
        } else {
            core::Log::log("[PopupReportIssueMediator] - the report did not arrive");
            vo->title = std::string("Not sent");
            vo->body = std::string("Your report could not be sent. Please try again later.");
        }
        vo->buttonTexts = {msg("259")};
        vo->bgScale = 0.7;
        vo->textShiftPercent = 0.47;
        vo->hideClose = true;
        live->dispatchEvent(std::make_shared<core::PopupCreateEvent>(
            std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
    });
}

void PopupReportIssueMediator::cleanUp() {
    // Uses _popup and therefore comes before the base class cleans up.
    if (_popup && _uploadListener) _popup->removeEventListener(_uploadListener);
    _uploadListener = 0;
    BingoPopupMediator::cleanUp();
}

}  // namespace bingo

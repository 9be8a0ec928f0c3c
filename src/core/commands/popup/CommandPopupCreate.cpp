/*
 * Creates a popup through the request's factory, prepares it and queues it with the popup
 * controller. Without a request, a factory or a popup from it, nothing is shown.
 */
#include "core/commands/popup/CommandPopupCreate.h"

#include "core/services/popup/PopupController.h"
#include "core/view/popup/Popup.h"

namespace core {

void CommandPopupCreate::execute() {
    auto event = eventAs<PopupCreateEvent>();
    auto request = event ? event->vo() : nullptr;
    auto popup = request && request->popupClass ? request->popupClass() : nullptr;
    if (popup) {
        // The post-construct operation runs before the data is set and before the controller sees
        // the popup. An unknown operation is logged and the popup is still added.
        if (!request->postConstruct.empty() &&
            !popup->callPostConstruct(request->postConstruct, request->postConstructParams)) {
            log("no operation", request->postConstruct, "on", popup->className());
        }
        popup->setVO(nsVOSetterKey(), request->vo);
        if (auto controller = getInjectedInstance<PopupController>())
            controller->add(popup, request->showImmediate, request->aheadOfQueue);
    }
    BaseCommand::execute();
}

}  // namespace core

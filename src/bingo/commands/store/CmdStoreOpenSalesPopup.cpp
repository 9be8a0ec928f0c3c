/*
 * Picks a popup by the action_type of a sale record and hands the whole record to the value object
 * that goes with it. A payload that is not an object, or an action other than direct buy and
 * launch store, queues nothing; the command completes in either case.
 */
#include "bingo/commands/store/CmdStoreOpenSalesPopup.h"

#include "bingo/events/SalesEvent.h"
#include "bingo/view/popups/sales/PopupSalesDirectBuy.h"
#include "bingo/view/popups/sales/PopupSalesLaunchStore.h"
#include "bingo/vo/purcahse/PopupVOSalesDirectBuy.h"
#include "bingo/vo/purcahse/PopupVOSalesLaunchStore.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdStoreOpenSalesPopup, "com.torvik.bingo.commands.store::CmdStoreOpenSalesPopup")

namespace bingo {

void CmdStoreOpenSalesPopup::execute() {
    auto event = eventAs<SalesEvent>();
    auto payload = event ? event->eventData() : nullptr;
    const platform::Value record = payload ? payload->data() : platform::Value(nullptr);
    if (record.isObject()) {
        // Null is caught before toString(), so a missing action cannot turn into the text form of
        // a null.
        const std::string action = record.get("action_type").isNullish() ? "" : record.get("action_type").toString();
        std::shared_ptr<core::PopupCreateEventVO> request;
        // Each branch pairs a popup class with its own value object, so the two have to be changed
        // together.
        if (action == PopupVOSales::ACTION_TYPE_DIRECT_BUY) {
            request =
                std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupSalesDirectBuy>(),
                                                           std::make_shared<PopupVOSalesDirectBuy>(record));
        } else if (action == PopupVOSales::ACTION_TYPE_LAUNCH_STORE) {
            request =
                std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupSalesLaunchStore>(),
                                                           std::make_shared<PopupVOSalesLaunchStore>(record));
        }
        // The request is still null here for an unknown action.
        if (request) dispatch(std::make_shared<core::PopupCreateEvent>(request));
    }
    BingoCommand::execute();
}

}  // namespace bingo

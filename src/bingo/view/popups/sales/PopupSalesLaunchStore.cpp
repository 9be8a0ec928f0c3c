/*
 * Shows a sale whose extra button leads to the store. The button is registered among the closing
 * ones, so its click arrives in the same handler as a plain close, which tells the two apart by
 * button name.
 */
#include "bingo/view/popups/sales/PopupSalesLaunchStore.h"

#include "bingo/events/PlayerEvent.h"
#include "bingo/vo/purcahse/PopupVOStore.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupSalesLaunchStore, "com.torvik.bingo.view.popups.sales::PopupSalesLaunchStore")

namespace bingo {

void PopupSalesLaunchStore::setDisplay(const platform::display::DisplayObjectPtr& display) {
    PopupSales::setDisplay(display);
    if (!_display) return;
    // A movie clip plays on by itself, so the icon is held on frame 1.
    if (auto icon = part<platform::display::MovieClip>(_display, "packIconMc")) icon->gotoAndStop(1);
    registerToClose(part<platform::display::SimpleButton>(_display, "openStoreBtn"));
}

void PopupSalesLaunchStore::closeBtnClickListener(platform::events::Event& click) {
    if (isButton(click, "openStoreBtn")) {
        dispatchContextEvent(std::make_shared<PlayerEvent>(
            PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
            std::make_shared<VONotEnoughFunds>(PopupVOStore::TAB_CHIPS, platform::Value(nullptr), false, false)));
    }
    // Both kinds of click end here, after the store request has been sent.
    PopupSales::closeBtnClickListener(click);
}

}  // namespace bingo

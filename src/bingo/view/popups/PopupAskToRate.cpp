/*
 * Places the rating popup's art and sorts its closing clicks. Both buttons are registered to
 * close, and the click listener tells them apart by comparing the event's target with the stored
 * "okBtn".
 */
#include "bingo/view/popups/PopupAskToRate.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoEvent.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupAskToRate, "com.torvik.bingo.view.popups::PopupAskToRate")

namespace bingo {

using platform::display::SimpleButton;

void PopupAskToRate::setAsset(core::nsViewSetter key, platform::display::DisplayObjectPtr display) {
    BingoPopup::setAsset(key, std::move(display));
    // Without a display there are no buttons to find or register.
    if (!_display) return;
    // The offsets are in unscaled layout units: at a scale of 0.5 the popup stands at 35, 27.
    const double scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    _display->setX(70 * scale);
    _display->setY(54 * scale);
    _okBtn = part<SimpleButton>(_display, "okBtn");
    registerToClose(_okBtn);
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
}

void PopupAskToRate::closeBtnClickListener(platform::events::Event& event) {
    const platform::Value data = _vo ? _vo->data() : platform::Value();
    if (_okBtn && event.currentTarget() == _okBtn.get()) {
        dispatchContextEvent(std::make_shared<BingoEvent>(SEND_TO_RATE));
        // The asker's own callback, run on acceptance only; accepting at counter 2 therefore skips
        // the server call below.
        if (auto stop = data.get("callBack").callback()) stop->call({});
    } else if (data.get("counter").toInt() == 2) {
        dispatchContextEvent(std::make_shared<core::AMFServerCallEvent>("User.updUsrRatPopShown"));
    }
    BingoPopup::closeBtnClickListener(event);
}

}  // namespace bingo

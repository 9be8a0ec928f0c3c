/*
 * Puts the loaded art into the popup, reads the offer's record from the popup's value object, and
 * turns an advert choice into a SHOW_AD event on the context.
 */
#include "bingo/view/popups/ads/PopupAd.h"

#include "bingo/events/AdsEvent.h"
#include "bingo/vo/purcahse/AdsEventVO.h"
#include "platform/display/SimpleButton.h"

namespace bingo {

using platform::Value;

void PopupAd::setAdDisplay(const platform::display::DisplayObjectPtr& display) {
    setAsset(nsViewSetterKey(), display);
    registerToClose(part<platform::display::SimpleButton>(_display, "closeBtn"));
}

Value PopupAd::requestData() const {
    return _vo ? _vo->data() : Value();
}

// A null triggerPoint goes out as an empty string; adType and adData pass through unchanged.
void PopupAd::showAd(const std::string& adType, const Value& adData) {
    const Value point = requestData().get("triggerPoint");
    dispatchContextEvent(std::make_shared<AdsEvent>(
        AdsEvent::SHOW_AD, std::make_shared<AdsEventVO>(point.isNullish() ? "" : point.toString(), adType, adData)));
}

}  // namespace bingo

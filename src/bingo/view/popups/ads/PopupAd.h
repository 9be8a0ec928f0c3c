#pragma once

#include <memory>
#include <string>

#include "bingo/view/popups/BingoPopup.h"

namespace bingo {

// Base of the advert offer popups: the art comes by URL from the mediator; its "closeBtn" closes.
class PopupAd : public BingoPopup {
public:
    static constexpr const char* API_CHOICE = "Progress.fDayRwdBonusNP";

    virtual void setAdDisplay(const platform::display::DisplayObjectPtr& display);
    // The offer's data: the configured entry's "data" with its "triggerPoint".
    platform::Value requestData() const;

protected:
    std::shared_ptr<platform::display::DisplayObjectContainer> art() const { return _display; }
    void showAd(const std::string& adType, const platform::Value& adData);
};

}  // namespace bingo

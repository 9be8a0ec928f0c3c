#pragma once

#include <string>

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Fetches an offer popup's art by URL under the loading animation and hands it to the popup.
// Art that cannot be loaded takes the animation away and drops the popup.
class PopupAdMediator : public BingoPopupMediator {
public:
    void onRegister() override;

protected:
    // The art's path below the settings' base address.
    virtual std::string setAssetUrl();
    virtual void assetCallback(const platform::display::DisplayObjectPtr& display);
    platform::Value requestData() const;

private:
    bool _loading = false;
};

}  // namespace bingo

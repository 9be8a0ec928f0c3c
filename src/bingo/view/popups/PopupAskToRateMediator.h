#pragma once

#include <memory>

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Fetches the rating popup's file behind the loading animation and hands its "popup" over.
class PopupAskToRateMediator : public BingoPopupMediator {
public:
    void onRegister() override;

private:
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo

#pragma once

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Loads the boosters info art (settings asset "97") under the loading overlay.
class PopupBoostersInfoMediator : public BingoPopupMediator {
public:
    static constexpr const char* ASSET_ID = "97";

    void onRegister() override;
};

}  // namespace bingo

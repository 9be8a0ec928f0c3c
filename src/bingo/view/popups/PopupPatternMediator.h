#pragma once

#include <memory>

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Has the pattern art cached, then builds the popup from the current room's patterns.
class PopupPatternMediator : public BingoPopupMediator {
public:
    void onRegister() override;

private:
    void initView();

    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo

#pragma once

#include <memory>

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Has the collection and room libraries cached (the popup's rows and its scroll bar), then has
// the popup built.
class PopupAchievementsMediator : public BingoPopupMediator {
public:
    void onRegister() override;
    void cleanUp() override;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo

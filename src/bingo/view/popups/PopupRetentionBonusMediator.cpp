/*
 * Calls init() on the popup after the base registration; a missing popup or one of another type is
 * passed over.
 */
#include "bingo/view/popups/PopupRetentionBonusMediator.h"

#include "bingo/view/popups/PopupRetentionBonus.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupRetentionBonusMediator, "com.torvik.bingo.view.popups::PopupRetentionBonusMediator")

namespace bingo {

void PopupRetentionBonusMediator::onRegister() {
    BingoPopupMediator::onRegister();
    if (auto popup = std::dynamic_pointer_cast<PopupRetentionBonus>(_popup)) popup->init();
}

}  // namespace bingo

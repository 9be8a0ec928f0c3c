/*
 * Registers the mediator by its class name; its behaviour all comes from BingoMediator.
 */
#include "bingo/view/popups/gifts/PopupGiftTabSendingMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupGiftTabSendingMediator,
                     "com.torvik.bingo.view.popups.gifts::PopupGiftTabSendingMediator")

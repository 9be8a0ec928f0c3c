/*
 * Ties the direct-buy mediator to its qualified class name; the loading is all inherited.
 */
#include "bingo/view/popups/sales/PopupSalesDirectBuyMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupSalesDirectBuyMediator,
                     "com.torvik.bingo.view.popups.sales::PopupSalesDirectBuyMediator")

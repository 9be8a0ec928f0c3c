/*
 * Ties the launch-store mediator to its qualified class name; the loading is all inherited.
 */
#include "bingo/view/popups/sales/PopupSalesLaunchStoreMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupSalesLaunchStoreMediator,
                     "com.torvik.bingo.view.popups.sales::PopupSalesLaunchStoreMediator")

/*
 * Registers the mediator under its class name and adds no behaviour.
 */
#include "bingo/view/popups/PopupWelcomeMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupWelcomeMediator, "com.torvik.bingo.view.popups::PopupWelcomeMediator")

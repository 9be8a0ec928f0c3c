/*
 * Registers the mediator under its full class name; its behaviour is all inherited.
 */
#include "bingo/roomextensions/carnival/generic/EnterToCarnivalMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::EnterToCarnivalMediator,
                     "com.torvik.bingo.roomextensions.carnival.generic::EnterToCarnivalMediator")

/*
 * Registers the socks room's card mediator under its qualified class name, adding no behaviour.
 */
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCardMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014XmasCardMediator,
                     "com.torvik.bingo.roomextensions.special.xmas_2014::SplRoom2014XmasCardMediator")

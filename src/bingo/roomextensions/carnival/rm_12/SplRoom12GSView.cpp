/*
 * Registers the room's screen, which adds nothing to its base.
 */
#include "bingo/roomextensions/carnival/rm_12/SplRoom12GSView.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom12GSView, "com.torvik.bingo.roomextensions.carnival.rm_12::SplRoom12GSView")

/*
 * Registers the room's screen class under its qualified name.
 */
#include "bingo/roomextensions/carnival/rm_10/SplRoom10GSView.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom10GSView, "com.torvik.bingo.roomextensions.carnival.rm_10::SplRoom10GSView")

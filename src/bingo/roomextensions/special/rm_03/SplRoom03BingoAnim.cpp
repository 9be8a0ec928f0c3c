/*
 * Registers the gem room's win animation; its behaviour is all inherited.
 */
#include "bingo/roomextensions/special/rm_03/SplRoom03BingoAnim.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom03BingoAnim, "com.torvik.bingo.roomextensions.special.rm_03::SplRoom03BingoAnim")

/*
 * Registers the room's win animation under its qualified name for lookup by string.
 */
#include "bingo/roomextensions/special/rm_13/SplRoom13BingoAnim.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom13BingoAnim, "com.torvik.bingo.roomextensions.special.rm_13::SplRoom13BingoAnim")

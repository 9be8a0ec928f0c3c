/*
 * Registers the room's win animation under its full class name; its behaviour is inherited.
 */
#include "bingo/roomextensions/carnival/rm_10/SplRoom10BingoAnim.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom10BingoAnim, "com.torvik.bingo.roomextensions.carnival.rm_10::SplRoom10BingoAnim")

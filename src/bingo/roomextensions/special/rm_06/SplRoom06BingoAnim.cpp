/*
 * Registers the dice-match win animation type under its qualified name.
 */
#include "bingo/roomextensions/special/rm_06/SplRoom06BingoAnim.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom06BingoAnim, "com.torvik.bingo.roomextensions.special.rm_06::SplRoom06BingoAnim")

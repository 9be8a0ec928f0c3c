/*
 * Registers the win animation under its dotted class name.
 */
#include "bingo/roomextensions/special/rm_18/SplRoom18BingoAnim.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom18BingoAnim, "com.torvik.bingo.roomextensions.special.rm_18::SplRoom18BingoAnim")

/*
 * Registers the win animation by name; the base does the work.
 */
#include "bingo/roomextensions/special/rm_05/SplRoom05BingoAnim.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom05BingoAnim, "com.torvik.bingo.roomextensions.special.rm_05::SplRoom05BingoAnim")

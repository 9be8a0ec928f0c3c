/*
 * Registers the photo room's win animation under its qualified name.
 */
#include "bingo/roomextensions/special/rm_20/SplRoom20BingoAnim.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom20BingoAnim, "com.torvik.bingo.roomextensions.special.rm_20::SplRoom20BingoAnim")

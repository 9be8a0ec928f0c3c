/*
 * Registers the win animation by name; BingoAnimWithScriptAnimator does the work.
 */
#include "bingo/roomextensions/special/rm_16/SplRoom16BingoAnim.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom16BingoAnim, "com.torvik.bingo.roomextensions.special.rm_16::SplRoom16BingoAnim")

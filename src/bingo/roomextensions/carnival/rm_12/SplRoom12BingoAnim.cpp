/*
 * Registers the room's win overlay under its qualified name.
 */
#include "bingo/roomextensions/carnival/rm_12/SplRoom12BingoAnim.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom12BingoAnim, "com.torvik.bingo.roomextensions.carnival.rm_12::SplRoom12BingoAnim")

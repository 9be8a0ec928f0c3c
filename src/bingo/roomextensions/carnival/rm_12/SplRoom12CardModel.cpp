/*
 * Registers the room's card model under its qualified name.
 */
#include "bingo/roomextensions/carnival/rm_12/SplRoom12CardModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom12CardModel, "com.torvik.bingo.roomextensions.carnival.rm_12::SplRoom12CardModel")

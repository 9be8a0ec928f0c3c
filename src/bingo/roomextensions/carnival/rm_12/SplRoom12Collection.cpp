/*
 * Registers the collection popup, whose behaviour all comes from its base.
 */
#include "bingo/roomextensions/carnival/rm_12/SplRoom12Collection.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom12Collection, "com.torvik.bingo.roomextensions.carnival.rm_12::SplRoom12Collection")

/*
 * Registers the collection by name; its texts are set in the header.
 */
#include "bingo/roomextensions/special/rm_04/SplRoom04Collection.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom04Collection, "com.torvik.bingo.roomextensions.special.rm_04::SplRoom04Collection")

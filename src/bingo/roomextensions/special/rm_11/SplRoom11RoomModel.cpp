/*
 * Registers the room's model under its qualified name for lookup by string.
 */
#include "bingo/roomextensions/special/rm_11/SplRoom11RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom11RoomModel, "com.torvik.bingo.roomextensions.special.rm_11::SplRoom11RoomModel")

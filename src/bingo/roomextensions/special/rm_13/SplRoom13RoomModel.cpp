/*
 * Registers the room's model under its qualified name string.
 */
#include "bingo/roomextensions/special/rm_13/SplRoom13RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom13RoomModel, "com.torvik.bingo.roomextensions.special.rm_13::SplRoom13RoomModel")

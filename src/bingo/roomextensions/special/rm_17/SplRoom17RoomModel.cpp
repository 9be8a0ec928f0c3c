/*
 * Registers the room model under its qualified name for lookup.
 */
#include "bingo/roomextensions/special/rm_17/SplRoom17RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom17RoomModel, "com.torvik.bingo.roomextensions.special.rm_17::SplRoom17RoomModel")

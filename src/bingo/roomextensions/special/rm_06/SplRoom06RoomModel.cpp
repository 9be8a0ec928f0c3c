/*
 * Registers the room's model under its qualified class name.
 */
#include "bingo/roomextensions/special/rm_06/SplRoom06RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom06RoomModel, "com.torvik.bingo.roomextensions.special.rm_06::SplRoom06RoomModel")

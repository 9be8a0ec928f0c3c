/*
 * Registers the room model under its full class name, nothing more.
 */
#include "bingo/roomextensions/special/rm_16/SplRoom16RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom16RoomModel, "com.torvik.bingo.roomextensions.special.rm_16::SplRoom16RoomModel")

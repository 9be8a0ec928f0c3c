/*
 * Registers the room model by name; SplRoomFourColumnModel supplies its behaviour.
 */
#include "bingo/roomextensions/special/rm_15/SplRoom15RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom15RoomModel, "com.torvik.bingo.roomextensions.special.rm_15::SplRoom15RoomModel")

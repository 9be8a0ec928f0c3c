/*
 * Registers the room model by name; its behaviour comes from SplRoomModel.
 */
#include "bingo/roomextensions/special/rm_03/SplRoom03RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom03RoomModel, "com.torvik.bingo.roomextensions.special.rm_03::SplRoom03RoomModel")

/*
 * Registers SplRoom14RoomModel under its dotted class name; nothing more is defined here.
 */
#include "bingo/roomextensions/special/rm_14/SplRoom14RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom14RoomModel, "com.torvik.bingo.roomextensions.special.rm_14::SplRoom14RoomModel")

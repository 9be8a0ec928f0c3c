/*
 * Registers the four-column room model under its full class name.
 */
#include "bingo/roomextensions/special/rm_04/SplRoom04RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom04RoomModel, "com.torvik.bingo.roomextensions.special.rm_04::SplRoom04RoomModel")

/*
 * Registers the photo room's model under its dotted class name.
 */
#include "bingo/roomextensions/special/rm_20/SplRoom20RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom20RoomModel, "com.torvik.bingo.roomextensions.special.rm_20::SplRoom20RoomModel")

/*
 * Registers the lights room's model under its qualified class name.
 */
#include "bingo/roomextensions/special/rm_22/SplRoom22RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom22RoomModel, "com.torvik.bingo.roomextensions.special.rm_22::SplRoom22RoomModel")

/*
 * Registers the diver room's model class under its qualified name.
 */
#include "bingo/roomextensions/special/rm_19/SplRoom19RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom19RoomModel, "com.torvik.bingo.roomextensions.special.rm_19::SplRoom19RoomModel")

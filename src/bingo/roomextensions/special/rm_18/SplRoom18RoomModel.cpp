/*
 * Registers the room model under its dotted class name.
 */
#include "bingo/roomextensions/special/rm_18/SplRoom18RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom18RoomModel, "com.torvik.bingo.roomextensions.special.rm_18::SplRoom18RoomModel")

/*
 * Registers the room model under its class name string; it overrides nothing.
 */
#include "bingo/roomextensions/special/rm_08/SplRoom08RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom08RoomModel, "com.torvik.bingo.roomextensions.special.rm_08::SplRoom08RoomModel")

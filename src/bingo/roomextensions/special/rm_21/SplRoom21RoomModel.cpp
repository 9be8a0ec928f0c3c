/*
 * Registers the nut room's model, which adds no behaviour here.
 */
#include "bingo/roomextensions/special/rm_21/SplRoom21RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom21RoomModel, "com.torvik.bingo.roomextensions.special.rm_21::SplRoom21RoomModel")

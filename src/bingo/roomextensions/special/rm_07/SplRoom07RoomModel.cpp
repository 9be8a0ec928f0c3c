/*
 * Registers the bomb room's model under its qualified name.
 */
#include "bingo/roomextensions/special/rm_07/SplRoom07RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom07RoomModel, "com.torvik.bingo.roomextensions.special.rm_07::SplRoom07RoomModel")

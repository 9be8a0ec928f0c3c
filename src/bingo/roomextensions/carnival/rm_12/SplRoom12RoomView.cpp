/*
 * Registers the room view, which only inherits its base's constructors.
 */
#include "bingo/roomextensions/carnival/rm_12/SplRoom12RoomView.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom12RoomView, "com.torvik.bingo.roomextensions.carnival.rm_12::SplRoom12RoomView")

/*
 * Registers the room's view class under its qualified name.
 */
#include "bingo/roomextensions/carnival/rm_10/SplRoom10RoomView.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom10RoomView, "com.torvik.bingo.roomextensions.carnival.rm_10::SplRoom10RoomView")

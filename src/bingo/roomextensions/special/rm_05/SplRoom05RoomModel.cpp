#include "bingo/roomextensions/special/rm_05/SplRoom05RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom05RoomModel, "com.torvik.bingo.roomextensions.special.rm_05::SplRoom05RoomModel")

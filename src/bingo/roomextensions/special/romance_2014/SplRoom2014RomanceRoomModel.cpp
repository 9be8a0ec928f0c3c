/*
 * Registers the romance room's model under its qualified class name, adding no behaviour.
 */
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceRoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014RomanceRoomModel,
                     "com.torvik.bingo.roomextensions.special.romance_2014::SplRoom2014RomanceRoomModel")

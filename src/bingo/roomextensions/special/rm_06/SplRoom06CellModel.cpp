/*
 * Registers the room's cell model under its qualified class name.
 */
#include "bingo/roomextensions/special/rm_06/SplRoom06CellModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom06CellModel, "com.torvik.bingo.roomextensions.special.rm_06::SplRoom06CellModel")

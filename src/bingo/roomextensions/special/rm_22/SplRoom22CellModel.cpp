/*
 * Registers the cell model; its members are defined in its header.
 */
#include "bingo/roomextensions/special/rm_22/SplRoom22CellModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom22CellModel, "com.torvik.bingo.roomextensions.special.rm_22::SplRoom22CellModel")

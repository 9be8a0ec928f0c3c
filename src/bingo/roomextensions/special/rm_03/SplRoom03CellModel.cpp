/*
 * Registers the gem cell's model; its code is all in the header.
 */
#include "bingo/roomextensions/special/rm_03/SplRoom03CellModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom03CellModel, "com.torvik.bingo.roomextensions.special.rm_03::SplRoom03CellModel")

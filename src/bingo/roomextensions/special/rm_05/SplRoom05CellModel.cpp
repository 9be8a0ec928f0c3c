/*
 * Registers the slot-reels cell model type under its qualified name.
 */
#include "bingo/roomextensions/special/rm_05/SplRoom05CellModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom05CellModel, "com.torvik.bingo.roomextensions.special.rm_05::SplRoom05CellModel")

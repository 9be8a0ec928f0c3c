/*
 * Registers the cell view under its qualified name for lookup.
 */
#include "bingo/roomextensions/special/rm_17/SplRoom17CellView.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom17CellView, "com.torvik.bingo.roomextensions.special.rm_17::SplRoom17CellView")

/*
 * Registers the cell view under its full class name, nothing more.
 */
#include "bingo/roomextensions/special/rm_16/SplRoom16CellView.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom16CellView, "com.torvik.bingo.roomextensions.special.rm_16::SplRoom16CellView")

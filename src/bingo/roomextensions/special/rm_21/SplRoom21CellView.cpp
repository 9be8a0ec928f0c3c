/*
 * Registers the nut room's cell view under its dotted name.
 */
#include "bingo/roomextensions/special/rm_21/SplRoom21CellView.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom21CellView, "com.torvik.bingo.roomextensions.special.rm_21::SplRoom21CellView")

/*
 * Registers the bomb room's cell model under its qualified name.
 */
#include "bingo/roomextensions/special/rm_07/SplRoom07CellModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom07CellModel, "com.torvik.bingo.roomextensions.special.rm_07::SplRoom07CellModel")

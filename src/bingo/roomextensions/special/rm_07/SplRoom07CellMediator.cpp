/*
 * Registers the bomb room's cell mediator under its qualified name, making no other change.
 */
#include "bingo/roomextensions/special/rm_07/SplRoom07CellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom07CellMediator,
                     "com.torvik.bingo.roomextensions.special.rm_07::SplRoom07CellMediator")

/*
 * Makes the standard card model available under the carnival's own class name.
 */
#include "bingo/roomextensions/carnival/generic/CarnivalCardModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CarnivalCardModel, "com.torvik.bingo.roomextensions.carnival.generic::CarnivalCardModel")

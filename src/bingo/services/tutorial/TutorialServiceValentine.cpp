/*
 * Registers the service class under the name constant that start-up uses for it.
 */
#include "bingo/services/tutorial/TutorialServiceValentine.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutorialServiceValentine, bingo::StartupClassNames::TutorialServiceValentine)

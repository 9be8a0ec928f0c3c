/*
 * Registers the step class, which keeps the base step's behaviour unchanged.
 */
#include "bingo/view/tutorial/TutStep_0_SwitchLobby.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_0_SwitchLobby, "com.torvik.bingo.view.tutorial::TutStep_0_SwitchLobby")

/*
 * Registers the step class, whose timing is inherited from TutStep_3_FirstDaub.
 */
#include "bingo/view/tutorial/TutStep_3_Daubs.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_3_Daubs, "com.torvik.bingo.view.tutorial::TutStep_3_Daubs")

/*
 * Registers the step class under its qualified class name.
 */
#include "bingo/view/tutorial/TutStep_7_HomeBtn.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_7_HomeBtn, "com.torvik.bingo.view.tutorial::TutStep_7_HomeBtn")

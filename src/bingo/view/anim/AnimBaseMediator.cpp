/*
 * Registers the animations' mediator under its fully qualified class name.
 */
#include "bingo/view/anim/AnimBaseMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::AnimBaseMediator, "com.torvik.bingo.view.anim::AnimBaseMediator")

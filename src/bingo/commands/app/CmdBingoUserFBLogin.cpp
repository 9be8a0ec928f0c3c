/*
 * Ties the Facebook login command's class to its name in StartupClassNames.
 */
#include "bingo/commands/app/CmdBingoUserFBLogin.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdBingoUserFBLogin, bingo::StartupClassNames::CmdBingoUserFBLogin)

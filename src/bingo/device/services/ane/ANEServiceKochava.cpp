#include "bingo/device/services/ane/ANEServiceKochava.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::ANEServiceKochava, bingo::StartupClassNames::ANEServiceKochava)

namespace bingo {

void ANEServiceKochava::initService(const platform::Value& params) {
    BingoANEServices::initService(params);
    // The start waits for a notice that nothing raises, so the SDK is never started.
    if (!isSupported()) log("Not Supported");
}

}  // namespace bingo

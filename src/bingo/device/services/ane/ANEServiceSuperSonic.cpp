#include "bingo/device/services/ane/ANEServiceSuperSonic.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/root/BingoAirSettings.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::ANEServiceSuperSonic, bingo::StartupClassNames::ANEServiceSuperSonic)

namespace bingo {

bool ANEServiceSuperSonic::isSupported() const {
    return BingoAirSettings::RUNNING_ON_DEVICE();
}

void ANEServiceSuperSonic::initService(const platform::Value& params) {
    BingoANEServices::initService(params);
    if (!isSupported()) log("not supported off a device");
}

}  // namespace bingo

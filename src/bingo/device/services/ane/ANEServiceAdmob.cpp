#include "bingo/device/services/ane/ANEServiceAdmob.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/root/BingoAirSettings.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::ANEServiceAdmob, bingo::StartupClassNames::ANEServiceAdmob)

namespace bingo {

bool ANEServiceAdmob::isSupported() const {
    return BingoAirSettings::RUNNING_ON_DEVICE();
}

void ANEServiceAdmob::preloaderCompleteListener() {
    BingoANEServices::preloaderCompleteListener();
    _cacheQueue.clear();
}

}  // namespace bingo

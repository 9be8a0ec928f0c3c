/*
 * Opens the process-wide device-information context when the service starts, whether or not
 * isSupported() holds.
 */
#include "bingo/device/services/ANEServiceCustom.h"

#include "bingo/device/services/DeviceInfo.h"
#include "bingo/root/BingoAirSettings.h"

namespace bingo {

bool ANEServiceCustom::isSupported() const {
    return BingoAirSettings::RUNNING_ON_DEVICE();
}

void ANEServiceCustom::initService(const platform::Value& params) {
    BingoANEServices::initService(params);
    if (!isSupported()) log("Not Supported");
    // Built only for the effect of its constructor; the object is dropped at once and the context
    // stays.
    DeviceInfo info;
}

}  // namespace bingo

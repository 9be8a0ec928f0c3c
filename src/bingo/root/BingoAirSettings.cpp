#include "bingo/root/BingoAirSettings.h"

#include "core/utils/Runtime.h"

namespace bingo {

bool BingoAirSettings::RUNNING_ON_DEVICE() {
    // The desktop build stands in for the simulator: it has none of the device's extensions.
    return !ALWAYS_SIMULATOR && core::Runtime::isRunningOnDevice();
}

}  // namespace bingo

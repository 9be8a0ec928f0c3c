#pragma once

#include <functional>
#include <string>

namespace bingo {

// What the login choice needs of the attribution service: the device's advertising id. The
// service registered as StartupClassNames::ANEServiceAdjust implements it.
class AdvertisingIdSource {
public:
    static constexpr const char* NOT_SUPPORTED = "ADjust_NotSupported";

    virtual ~AdvertisingIdSource() = default;
    virtual void getAdIdOrIdfa(std::function<void(const std::string&)> callback) = 0;
};

}  // namespace bingo

#pragma once

#include <string>

#include "bingo/device/commands/UserFBLoginCommandAIR.h"

namespace bingo {

// The platform layer of the Facebook login: settles the device hash (kept in the local store and
// in the documents folder's hash file, made again when the two disagree or either is missing)
// and adds the device identity fields on a device, then sends the login. A hash file that
// cannot be read or written leaves the local store's value in charge.
class PlatformUserFBLoginCommand : public UserFBLoginCommandAIR {
public:
    static constexpr const char* SIMULATOR_IDENTITY = "olvekSimulator";

protected:
    void makeLoginCall() override;
    std::string getInfoToGenerateUniqId() override;
    void getUrlParams(platform::net::HttpFields& vars) override;

private:
    platform::Value deviceUID() const;
    void settleDeviceHash();
};

}  // namespace bingo

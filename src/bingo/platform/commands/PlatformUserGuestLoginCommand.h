#pragma once

#include <filesystem>
#include <string>

#include "bingo/device/commands/UserGuestLoginCommandAIR.h"
#include "platform/value/Value.h"

namespace bingo {

// The platform layer of the guest login: settles the device hash (kept in the local store and
// in a text file of the documents folder, made again only when the two disagree or either is
// missing), adds the device identity fields on a device, then sends the login.
class PlatformUserGuestLoginCommand : public UserGuestLoginCommandAIR {
public:
    // The build's device-hash prefix, the same in every installation; set by the application root.
    static inline std::string deviceHashPrefix;
    static constexpr const char* SIMULATOR_IDENTITY = "olvekSimulator";

    // The device-hash file: "bingoMirloDeviceHash.txt" in the documents folder of the app's storage.
    static std::filesystem::path deviceHashFile();

protected:
    void makeLoginCall() override;
    std::string getInfoToGenerateUniqId() override;
    void getUrlParams(platform::net::HttpFields& vars) override;

private:
    // The device identity record of the device root, or null off a device.
    platform::Value deviceUID() const;
    void settleDeviceHash();
};

}  // namespace bingo

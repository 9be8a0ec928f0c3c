#pragma once

#include <filesystem>
#include <string>

#include "bingo/device/commands/UserGuestLoginCommandAIR.h"
#include "platform/value/Value.h"

namespace bingo {

// The platform layer of the guest login: settles the device hash (kept in the local store and
// in a text file of the documents folder, made again only when the two disagree or either is
// missing), adds the device identity fields on a device, then sends the login. Off a device the
// identity is the simulator's text followed by the install's own random id.
class PlatformUserGuestLoginCommand : public UserGuestLoginCommandAIR {
public:
    // The build's device-hash prefix, the same in every installation; set by the application root.
    static inline std::string deviceHashPrefix;
    static constexpr const char* SIMULATOR_IDENTITY = "olvekSimulator";
    // Off a device: the install's random id, made once and kept in the local store and in a file
    // of the private storage folder.
    static constexpr const char* KEY_INSTALL_ID = "bingoMirloInstallId";
    static std::filesystem::path installIdFile();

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
    std::string installId();
};

}  // namespace bingo

/*
 * Prepares the Facebook login on top of the shared AIR login: it settles a device hash, then lets
 * the login go out with extra identity fields. The hash lives in two places, the local store and a
 * file shared with the guest login, and is kept only while both agree.
 */
#include "bingo/platform/commands/PlatformUserFBLoginCommand.h"

#include <filesystem>
#include <system_error>

#include "bingo/platform/commands/PlatformUserGuestLoginCommand.h"
#include "core/data/LocalSavedData.h"
#include "platform/crypto/Md5.h"
#include "platform/storage/FileIO.h"

namespace bingo {

using platform::Value;
using platform::storage::FileIO;

// Anything but a container counts as no device, so callers have a single null case to handle.
Value PlatformUserFBLoginCommand::deviceUID() const {
    auto uid = getInjectedInstance<Value>("DeviceUID");
    return uid && uid->isContainer() ? *uid : Value(nullptr);
}

void PlatformUserFBLoginCommand::makeLoginCall() {
    UserFBLoginCommandAIR::makeLoginCall();
    // The desktop has no file permission to ask for: it is granted.
    settleDeviceHash();
    // Comes last because settleDeviceHash has to fill _deviceUniqID first.
    callLogin();
}

void PlatformUserFBLoginCommand::settleDeviceHash() {
    auto store = getInjectedInstance<core::LocalSavedData>();
    Value data = store ? store->data() : Value::object();
    const Value stored = data.get(KEY_DEVICE_HASH);
    const bool storedSet = stored.isString() && !stored.stringValue().empty();
    const auto file = PlatformUserGuestLoginCommand::deviceHashFile();
    std::error_code ec;
    // The error_code overload does not throw; a failed check reads as "no file".
    const bool fileThere = std::filesystem::exists(file, ec);
    std::string why;
    const auto fileText = fileThere ? FileIO::read(file, &why) : std::nullopt;
    bool generate = !(storedSet && fileText && *fileText == stored.stringValue());
    if (generate && fileThere && !fileText && storedSet) {
        // The file is there but unreadable: the stored value stands.
        log("device hash file not read (" + why + "): the stored value is used");
        generate = false;
    }
    if (generate) {
        const std::string hash =
            platform::crypto::Md5::hex(PlatformUserGuestLoginCommand::deviceHashPrefix + getInfoToGenerateUniqId());
        // Set even when there is no store, because the last line reads the hash back from data.
        data.set(KEY_DEVICE_HASH, hash);
        if (store) store->flush();
        std::filesystem::create_directories(file.parent_path(), ec);
        if (!FileIO::writeAtomic(file, hash, &why))
            log("device hash file not written (" + why + "): the stored value is used");
    }
    _deviceUniqID = data.get(KEY_DEVICE_HASH).toString();
}

std::string PlatformUserFBLoginCommand::getInfoToGenerateUniqId() {
    Value uid = deviceUID();
    const std::string udid = uid.get("udid").isNullish() ? std::string() : uid.get("udid").toString();
    // Without a udid the text is fixed, so the resulting hash depends on the prefix alone.
    return udid.empty() ? SIMULATOR_IDENTITY : udid;
}

void PlatformUserFBLoginCommand::getUrlParams(platform::net::HttpFields& vars) {
    UserFBLoginCommandAIR::getUrlParams(vars);
    Value uid = deviceUID();
    // Off a device only the base class's fields are sent. On one, a missing entry becomes an empty
    // string.
    if (uid.isNull()) return;
    auto field = [&uid](const char* key) { return uid.get(key).isNullish() ? std::string() : uid.get(key).toString(); };
    setField(vars, "imei", field("udid"));
    setField(vars, "mac", field("macId"));
    setField(vars, "android_id", field("androidId"));
    setField(vars, "device_type", field("type"));
    setField(vars, "device_manu", field("manu"));
    setField(vars, "device_model", field("model"));
    setField(vars, "device_osver", field("osver"));
    setField(vars, "device_name", field("deviceName"));
}

}  // namespace bingo

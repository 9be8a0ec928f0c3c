/*
 * Prepares the guest login on top of the shared AIR login by settling the device hash and adding
 * the device fields. Where no device id exists, the hash is built from an install id, which has
 * its own pair of copies in the store and a file. The two pairs follow different rules:
 * disagreeing hashes are computed again, while a surviving install id is copied over to the other
 * place.
 */
#include "bingo/platform/commands/PlatformUserGuestLoginCommand.h"

#include <chrono>
#include <random>

#include "core/data/LocalSavedData.h"
#include "platform/crypto/Md5.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/SharedObject.h"

namespace bingo {

using platform::Value;

std::filesystem::path PlatformUserGuestLoginCommand::deviceHashFile() {
    return platform::storage::SharedObject::storageFolder() / "documents" / (std::string(KEY_DEVICE_HASH) + ".txt");
}

Value PlatformUserGuestLoginCommand::deviceUID() const {
    auto uid = getInjectedInstance<Value>("DeviceUID");
    return uid && uid->isContainer() ? *uid : Value(nullptr);
}

// The hash is settled before callLogin so that _deviceUniqID is already filled when the login is
// sent.
void PlatformUserGuestLoginCommand::makeLoginCall() {
    UserGuestLoginCommandAIR::makeLoginCall();
    // The desktop has no file permissions to ask for: the permission is granted.
    settleDeviceHash();
    callLogin();
}

void PlatformUserGuestLoginCommand::settleDeviceHash() {
    auto store = getInjectedInstance<core::LocalSavedData>();
    Value data = store ? store->data() : Value::object();
    Value stored = data.get(KEY_DEVICE_HASH);
    auto fileText = platform::storage::FileIO::read(deviceHashFile());
    // Any mismatch leads to a new hash, including a file that could not be read. The hash is
    // computed from the prefix and the identity, so it comes out the same as before unless one of
    // those changed.
    bool needsNew =
        !(stored.isString() && !stored.stringValue().empty() && fileText && *fileText == stored.stringValue());
    if (needsNew) {
        std::string hash = platform::crypto::Md5::hex(deviceHashPrefix + getInfoToGenerateUniqId());
        data.set(KEY_DEVICE_HASH, hash);
        if (store) store->flush();
        std::error_code ec;
        std::filesystem::create_directories(deviceHashFile().parent_path(), ec);
        std::string error;
        if (!platform::storage::FileIO::writeAtomic(deviceHashFile(), hash, &error)) {
            log("device hash file not written: " + error);
        }
    }
    _deviceUniqID = data.get(KEY_DEVICE_HASH).toString();
}

std::filesystem::path PlatformUserGuestLoginCommand::installIdFile() {
    return platform::storage::SharedObject::storageFolder() / (std::string(KEY_INSTALL_ID) + ".txt");
}

// Returns the install's id and repairs whichever copy is missing or different. The store wins a
// disagreement: with "a" in the store and "b" in the file, "a" is returned and the file is
// rewritten.
std::string PlatformUserGuestLoginCommand::installId() {
    auto store = getInjectedInstance<core::LocalSavedData>();
    Value data = store ? store->data() : Value::object();
    const Value stored = data.get(KEY_INSTALL_ID);
    std::string id = stored.isString() ? stored.stringValue() : std::string();
    auto fileText = platform::storage::FileIO::read(installIdFile());
    // Either copy keeps the install's player; a new one is made only when both are gone.
    if (id.empty() && fileText) id = *fileText;
    if (id.empty()) {
        // Four random numbers and the clock's tick count are joined into a seed; hashing turns it
        // into 32 hex digits of fixed length.
        std::random_device source;
        std::string seed;
        for (int i = 0; i < 4; ++i)
            seed += std::to_string(source()) + ":";
        id = platform::crypto::Md5::hex(seed +
                                        std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    }
    if (!stored.isString() || stored.stringValue() != id) {
        data.set(KEY_INSTALL_ID, id);
        if (store) store->flush();
    }
    // Checked apart from the store, so a failed file write is tried again at the next call while
    // the store keeps the id.
    if (!fileText || *fileText != id) {
        std::error_code ec;
        std::filesystem::create_directories(installIdFile().parent_path(), ec);
        std::string error;
        if (!platform::storage::FileIO::writeAtomic(installIdFile(), id, &error))
            log("install id file not written: " + error);
    }
    return id;
}

// May create and save the install id as a side effect, but only when no udid is present.
std::string PlatformUserGuestLoginCommand::getInfoToGenerateUniqId() {
    Value uid = deviceUID();
    // Without a device id (off a device) each install is its own player: the identity carries the
    // install's own id.
    const std::string udid = uid.get("udid").isNullish() ? std::string() : uid.get("udid").toString();
    return udid.empty() ? SIMULATOR_IDENTITY + installId() : udid;
}

void PlatformUserGuestLoginCommand::getUrlParams(platform::net::HttpFields& vars) {
    UserGuestLoginCommandAIR::getUrlParams(vars);
    Value uid = deviceUID();
    if (uid.isNull()) return;
    // A missing entry becomes an empty string, so a null never reaches the request as text.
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

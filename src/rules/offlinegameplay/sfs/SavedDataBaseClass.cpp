/*
 * Wraps one named store from the host, writing values as text and parsing them on read. The store
 * exists only between initService() and cleanUp(); outside that span writes do nothing and reads
 * report absent.
 */
#include "rules/offlinegameplay/sfs/SavedDataBaseClass.h"

#include <cmath>

#include "platform/value/Json.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"
#include "rules/offlinegameplay/sfs/OfflineSFSStore.h"

namespace bingo {

SavedDataBaseClass::SavedDataBaseClass(std::string key, OfflineSFSHost& host) : _key(std::move(key)), _host(host) {}

void SavedDataBaseClass::initService() {
    _savedData = _host.openStore(_key);
    // A store without a room id reads as "" and so is also cleared when the room has an id.
    // Clearing drops the saved id, so setRoomId() must follow for the data to be kept next time.
    if (_savedData && roomId() != _host.roomXmlId()) {
        _host.log("Different room, so clearing data");
        _savedData->clearAll();
    }
}

void SavedDataBaseClass::flush() {
    // Gives 300 to 800 ms in steps of 100, the two ends half as likely as the rest: a draw of 0.5
    // gives floor(3.0) = 3, so 600 ms. Each call uses up one draw of the shared random source.
    const double delay = 300.0 + std::floor(_host.random().next() * 5.0 + 0.5) * 100.0;
    // The callback holds neither this object nor a share of the store, so it may run after both
    // are gone and then does nothing.
    std::weak_ptr<OfflineSFSStore> store = _savedData;
    _host.callLater(delay, [store] {
        if (auto open = store.lock()) {
            open->flush();
        }
    });
}

void SavedDataBaseClass::setValue(const std::string& key, const std::string& text) {
    if (_savedData) {
        _savedData->data().set(key, text);
    }
}

std::optional<std::string> SavedDataBaseClass::getData(const std::string& key) const {
    if (!_savedData) {
        return std::nullopt;
    }
    const platform::Value v = _savedData->data().get(key);
    if (v.isNullish()) {
        return std::nullopt;
    }
    return v.toString();
}

int SavedDataBaseClass::getInt(const std::string& key) const {
    const auto text = getData(key);
    if (!text) {
        return -1;
    }
    const double n = platform::Value::stringToNumber(*text);
    // Fractions are cut toward zero, so "12.7" reads as 12. A stored "-1" cannot be told apart
    // from an absent key.
    return std::isfinite(n) ? static_cast<int>(n) : -1;
}

std::optional<platform::Value> SavedDataBaseClass::getArray(const std::string& key) const {
    const auto text = getData(key);
    if (!text) {
        return std::nullopt;
    }
    auto parsed = platform::Json::parse(*text);
    if (!parsed || !parsed->isArray()) {
        return std::nullopt;
    }
    return parsed;
}

void SavedDataBaseClass::clearAll() {
    if (_savedData) {
        _savedData->clearAll();
    }
}

void SavedDataBaseClass::cleanUp() {
    if (_savedData) {
        _savedData->close();
        _savedData.reset();
    }
}

std::string SavedDataBaseClass::roomId() const {
    return getData("roomId").value_or("");
}

}  // namespace bingo

/*
 * Looks up keyframe script entries in the room configuration, checks their form and keeps the
 * frames read from "otherScripts" for as long as the room entry lasts. Both init() and cleanUp()
 * empty that store, so frames of one configuration are not served for the next.
 */
#include "bingo/roomextensions/special/generic/SplRoomModel.h"

#include "core/classes/gamesettings/LocaleXML.h"

namespace bingo {

namespace {

bool usable(const platform::Value& entry) {
    return entry.isObject() && entry.get("script").isObject() && entry.get("totalFrames").isNumber() &&
           entry.get("totalFrames").toInt() > 0;
}

}  // namespace

platform::Value SplRoomModel::script(const std::string& key) const {
    auto entry = config().get(key);
    if (usable(entry)) return entry;
    log("ERROR - the room configuration has no usable script", key);
    return platform::Value(nullptr);
}

platform::Value SplRoomModel::otherScript(const std::string& name) const {
    auto entry = config().get("otherScripts").get(name);
    if (usable(entry)) return entry;
    log("ERROR - the room configuration has no usable script", "otherScripts." + name);
    return platform::Value(nullptr);
}

// The frame count is part of the key: one name asked for with 20 and with 30 frames is read twice
// and kept twice. An unusable entry is not stored, so each request for it logs again.
core::KeyframeScript::Shared SplRoomModel::readOtherScript(const std::string& name, int totalFrames) {
    const auto key = std::make_pair(name, totalFrames);
    if (auto it = _readScripts.find(key); it != _readScripts.end()) return it->second;
    const auto entry = otherScript(name);
    if (entry.isNull()) return nullptr;
    auto frames =
        core::KeyframeScript::readShared(entry.get("script"), totalFrames, core::KeyframeScript::DATA_FORMAT_2);
    _readScripts.emplace(key, frames);
    return frames;
}

void SplRoomModel::init(const std::string& roomId, const platform::Value& settingsRoom, const platform::Value& config) {
    // Cleared before the base takes the new configuration, so a lookup from here on cannot find
    // frames of the old one.
    _readScripts.clear();
    RoomModel::init(roomId, settingsRoom, config);
}

void SplRoomModel::cleanUp() {
    _readScripts.clear();
    RoomModel::cleanUp();
}

std::string SplRoomModel::text(const std::string& id) const {
    auto locale = getInjectedInstance<core::LocaleXML>();
    return locale ? locale->msg(id) : std::string();
}

}  // namespace bingo

/*
 * Packs a request to play a sound file into one dynamic object that the base class holds. The
 * getters look their field up in that object and convert it on each call, so nothing is stored
 * twice.
 */
#pragma once

#include <string>

#include "core/vo/EventDataVO.h"

namespace core {

// A sound file by URL: {key, url, type, volume (of 100), loop}.
class EventVOSoundPlayCustom : public EventDataVO {
public:
    EventVOSoundPlayCustom(const std::string& url, const std::string& type, const std::string& key = "",
                           int volume = 10, int loop = 1)
        : EventDataVO(makeData(url, type, key, volume, loop)) {}

    std::string key() const { return _data.get("key").toString(); }
    std::string url() const { return _data.get("url").toString(); }
    std::string type() const { return _data.get("type").toString(); }
    int volume() const { return _data.get("volume").toInt(); }
    int loop() const { return _data.get("loop").toInt(); }

private:
    // Static because it runs while the base class is still being built, when no member of this
    // object may be used.
    static platform::Value makeData(const std::string& url, const std::string& type, const std::string& key, int volume,
                                    int loop) {
        platform::Value data = platform::Value::object();
        // An empty key is stored as null, so the field is present but holds no value.
        data.set("key", key.empty() ? platform::Value(nullptr) : platform::Value(key));
        data.set("url", url);
        data.set("type", type);
        data.set("volume", volume);
        data.set("loop", loop);
        return data;
    }
};

}  // namespace core

#pragma once

#include <memory>
#include <string>

#include "core/interfaces/ICleanable.h"
#include "platform/value/Value.h"

namespace platform::storage {
class SharedObject;
}

namespace core {

// The client's small persistent key/value store: a named local store read into a working map
// when opened; callers change keys on data() and flush() writes the changed keys back.
class LocalSavedData : public ICleanable {
public:
    static constexpr int TOTAL_BYTES = 1024;

    static constexpr const char* KEY_PAST_SESSION_LOGIN_TYPE = "pastloginSessionType";
    static constexpr const char* VAL_LOGIN_TYPE_FB = "fb";
    static constexpr const char* VAL_LOGIN_TYPE_GUEST = "guest";

    // The other keys of the store "radudarove", one constant per key so writer and reader
    // cannot drift apart.
    static constexpr const char* KEY_HD_STAGE_QUALITY = "hdStageQuality";
    static constexpr const char* KEY_MUSIC_ENABLED = "musicEnabled";
    static constexpr const char* KEY_SFX_ENABLED = "sfxEnabled";
    static constexpr const char* KEY_VOICE_ENABLED = "voiceEnabled";
    static constexpr const char* KEY_DEVICE_HASH = "bingoMirloDeviceHash";
    static constexpr const char* KEY_OFFLINE_SFS_ACTIVE_GAME = "offlineSFSActiveGame";
    static constexpr const char* KEY_BUYCARD_COUNT = "buycardCount";
    static constexpr const char* KEY_SHOW_BUY_CARD_1 = "showbuyCard1";
    static constexpr const char* KEY_POPUP_ROOM_ROUND_COUNT = "popupRoomRoundCount";
    static constexpr const char* KEY_FIRST_ROUND = "FirstRoundOfDozaduvir";
    // Written by the round summary and read by the buy-card screen under this one key.
    static constexpr const char* KEY_SHOW_BUY_CARD_2 = "ShowbuyCard2";
    static constexpr const char* KEY_SHOW_ARROW = "showArrow";
    static constexpr const char* KEY_BOOSTER_COUNT = "boosterCount";
    static constexpr const char* KEY_SHOW_ARROW_IN_COLLECTION = "showArrowInCollection";
    static constexpr const char* KEY_ENABLED_FIRST_DAUB_BOOSTER = "enabledFirstDaubBooster";

    LocalSavedData();
    ~LocalSavedData() override;

    // The first call opens the named store; every later call does nothing.
    void initialize(const std::string& name);
    // The working data; before a successful opening a new empty map at every read.
    platform::Value data() const;
    // Writes every changed key (and deletes removed ones), one write each; false when the store
    // is not open or a write failed (that key keeps its previous stored value).
    bool flush();
    bool clearAll();
    void cleanUp() override;

private:
    bool writeKey(const std::string& key, const platform::Value* value);

    bool initialized_ = false;
    bool opened_ = false;
    std::shared_ptr<platform::storage::SharedObject> sharedObject_;
    platform::Value data_;
};

}  // namespace core

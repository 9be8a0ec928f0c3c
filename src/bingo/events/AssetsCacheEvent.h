#pragma once

#include "bingo/events/BingoEvent.h"
#include "platform/value/Callback.h"

namespace bingo {

// Asks for a popup's class library to be in the class pool; the type is always CACHE. The
// payload is {type: popupType, callback}.
class AssetsCacheEvent : public BingoEvent {
public:
    static constexpr const char* CACHE = "PopupAssetsCacheEvent.cache";

    static constexpr int TYPE_SETTINGS = 0;
    static constexpr int TYPE_STORE = 1;
    static constexpr int TYPE_COLLECTION = 2;
    static constexpr int TYPE_LEVELUP = 3;
    static constexpr int TYPE_LOGIN_BONUS = 4;
    static constexpr int TYPE_GAME_SUMMARY = 5;
    static constexpr int TYPE_ROOM = 6;
    static constexpr int TYPE_BUY_CARD = 7;

    AssetsCacheEvent(int popupType, platform::Callback callback);

    int popupType() const { return eventData()->data().get("type").toInt(); }
    // Null once the payload was cleared.
    std::shared_ptr<platform::Callback> callback() const { return eventData()->data().get("callback").callback(); }
};

}  // namespace bingo

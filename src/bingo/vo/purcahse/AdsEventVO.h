/*
 * Keeps an advert request in the untyped _data object instead of in typed members. The constructor
 * starts from a fresh object and passes each argument that was given to its setter, and the
 * getters read the same keys back. A key's spelling therefore has to stay equal in its getter and
 * setter.
 */
#pragma once

#include <string>

#include "core/vo/EventDataVO.h"

namespace bingo {

// An advert request: where it was triggered, which kind, the configured entry and a callback.
class AdsEventVO : public core::EventDataVO {
public:
    // Values for adType. The constructor takes any text and does not check it against this list.
    static constexpr const char* AD_VIDEO = "video";
    static constexpr const char* AD_REWARDED_VIDEO = "rewarded_video";
    static constexpr const char* AD_STATIC = "static";
    static constexpr const char* AD_MORE_APPS = "more_apps";

    // Values for triggerPoint. Use the constants rather than building the text from the name,
    // because several differ: TRIGGER_ENTER_LOBBY is "static_back_to_lobby" and TRIGGER_LEVEL_UP
    // is "static_levelup".
    static constexpr const char* TRIGGER_LOGIN = "login";
    static constexpr const char* TRIGGER_HUD_ICON_CREDITS = "hud_icon_credits";
    static constexpr const char* TRIGGER_HUD_ICON_COINS = "hud_icon_coins";
    static constexpr const char* TRIGGER_CARD_BUY = "static_card_buy";
    static constexpr const char* TRIGGER_ON_ZERO_CREDITS = "on_zero_credits";
    static constexpr const char* TRIGGER_ON_ZERO_COINS = "on_zero_coins";
    static constexpr const char* TRIGGER_ON_ZERO_BOOSTERS = "on_zero_boosters";
    static constexpr const char* TRIGGER_ON_ZERO_KEYS = "on_zero_keys";
    static constexpr const char* TRIGGER_LEVEL_UP = "static_levelup";
    static constexpr const char* TRIGGER_APP_LAUNCH = "static_app_launch";
    static constexpr const char* TRIGGER_ENTER_LOBBY = "static_back_to_lobby";
    static constexpr const char* TRIGGER_COLLECTION_COMPLETE = "static_collection_complete";

    // Empty texts and null values are not stored.
    explicit AdsEventVO(const std::string& triggerPoint = "", const std::string& adType = "",
                        const platform::Value& adData = platform::Value(nullptr),
                        const platform::Value& callback = platform::Value(nullptr))
        : EventDataVO(platform::Value::object()) {
        // A skipped argument leaves its key unset in the new object, so a request built with no
        // arguments starts with no keys at all.
        if (!triggerPoint.empty()) setTriggerPoint(triggerPoint);
        if (!adType.empty()) setAdType(adType);
        if (!adData.isNullish()) setAdData(adData);
        if (!callback.isNullish()) setCallback(callback);
    }

    // The getters hand back the untyped value, so the caller has to check and convert it.
    platform::Value triggerPoint() const { return _data.get("triggerPoint"); }
    platform::Value adType() const { return _data.get("adType"); }
    platform::Value adData() const { return _data.get("adData"); }
    platform::Value callback() const { return _data.get("callback"); }
    // Unlike the constructor, the setters do not filter: an empty text or a null passed here is
    // stored under the key.
    void setTriggerPoint(const platform::Value& v) { _data.set("triggerPoint", v); }
    void setAdType(const platform::Value& v) { _data.set("adType", v); }
    void setAdData(const platform::Value& v) { _data.set("adData", v); }
    void setCallback(const platform::Value& v) { _data.set("callback", v); }
};

}  // namespace bingo

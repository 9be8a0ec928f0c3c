#pragma once

#include <string>

namespace bingo {

// The outside services' identifiers of this build (tracking ids, API keys, app tokens, push ids).
// They are build settings: the host fills them before the context starts; empty where the build
// has none.
struct DeviceServiceKeys {
    static inline std::string googleAnalyticsTrackingId;
    static inline std::string flurryApiKey;
    static inline std::string adjustAppToken;
    static inline std::string pushAppId;
    static inline std::string pushSenderId;
};

}  // namespace bingo

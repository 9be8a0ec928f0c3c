/*
 * Builds the payload in a free function because the base constructor needs it before any member of
 * the event exists.
 */
#include "bingo/events/AssetsCacheEvent.h"

namespace bingo {

namespace {

platform::Value payload(int popupType, platform::Callback callback) {
    platform::Value data = platform::Value::object();
    data.set("type", popupType);
    data.set("callback", platform::Value::function(std::move(callback)));
    return data;
}

}  // namespace

AssetsCacheEvent::AssetsCacheEvent(int popupType, platform::Callback callback)
    : BingoEvent(CACHE, payload(popupType, std::move(callback))) {}

}  // namespace bingo

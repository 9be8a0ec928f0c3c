#pragma once

#include "core/events/GameEvent.h"

namespace bingo {

// A start-up load that failed for good. The type is always FAIL; the reason travels with the
// event and optional data in the payload.
class GameLoadFailEvent : public core::GameEvent {
public:
    static constexpr const char* FAIL = "GameLoadFailEvent.fail";

    static constexpr int APP_PARAMS = 0;
    static constexpr int GAME_CONFIG = 1;
    static constexpr int MSG_CONFIG = 2;
    static constexpr int SFS_CONNECT = 3;

    explicit GameLoadFailEvent(int reason, const platform::Value& data = platform::Value(nullptr))
        : GameEvent(FAIL, data),
          _reason(reason) {}

    int reason() const { return _reason; }

private:
    int _reason;
};

}  // namespace bingo

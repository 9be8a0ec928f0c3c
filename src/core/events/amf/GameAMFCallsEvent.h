/*
 * Marks player fetch messages by type, with an optional payload passed on to GameEvent.
 */
#pragma once

#include <memory>
#include <string>

#include "core/events/GameEvent.h"

namespace core {

// The notices around the player fetch.
class GameAMFCallsEvent : public GameEvent {
public:
    static constexpr const char* USER_GET = "GameAMFCallsEvent.userGet";
    static constexpr const char* USER_GET_COMPLETE = "GameAMFCallsEvent.userGetComplete";

    // Null data is allowed: the base puts an empty EventDataVO in its place.
    explicit GameAMFCallsEvent(std::string type, std::shared_ptr<EventDataVO> data = {})
        : GameEvent(std::move(type), std::move(data)) {}
};

}  // namespace core

/*
 * Packs the arguments of one share request into an EventVOViralPost, which listeners get back
 * through post().
 */
#pragma once

#include "core/events/GameEvent.h"
#include "core/vo/EventVOViralPost.h"

namespace core {

// A request to post a social share; the type is always POST.
class ViralPostEvent : public GameEvent {
public:
    static constexpr const char* POST = "ViralPostEvent.post";

    // Only the id is required; without maxCount the post carries NO_LIMIT. The payload is built
    // here in every case, so the cast in post() finds its type.
    explicit ViralPostEvent(std::string id, std::optional<std::string> key = std::nullopt,
                            int maxCount = EventVOViralPost::NO_LIMIT, platform::Callback callback = {},
                            platform::Callback modifier = {}, platform::Value data = platform::Value(nullptr))
        : GameEvent(POST,
                    std::make_shared<EventVOViralPost>(std::move(id), std::move(key), maxCount, std::move(callback),
                                                       std::move(modifier), std::move(data))) {}

    std::shared_ptr<EventVOViralPost> post() const { return eventDataAs<EventVOViralPost>(); }
};

}  // namespace core

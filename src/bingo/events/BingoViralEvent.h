/*
 * Packs the arguments of a post request into one EventVOViralPost at construction and hands it
 * back through post(), so a listener registers for POST alone.
 */
#pragma once

#include "bingo/events/BingoEvent.h"
#include "core/vo/EventVOViralPost.h"

namespace bingo {

// A game post request; the type is always POST and the arguments travel as an EventVOViralPost.
class BingoViralEvent : public BingoEvent {
public:
    static constexpr const char* POST = "BingoViralEvent.post";

    // The argument order differs from the payload's: modifier comes before callback here and after
    // it there. Both have the same type, so a swap would still compile.
    explicit BingoViralEvent(std::string id, platform::Value data = platform::Value(nullptr),
                             std::optional<std::string> key = std::nullopt,
                             int maxCount = core::EventVOViralPost::NO_LIMIT, platform::Callback modifier = {},
                             platform::Callback callback = {})
        : BingoEvent(POST, std::make_shared<core::EventVOViralPost>(std::move(id), std::move(key), maxCount,
                                                                    std::move(callback), std::move(modifier),
                                                                    std::move(data))) {}

    std::shared_ptr<core::EventVOViralPost> post() const { return eventDataAs<core::EventVOViralPost>(); }
};

}  // namespace bingo

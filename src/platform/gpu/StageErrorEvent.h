#pragma once

#include <string>

#include "platform/events/Event.h"

namespace platform::gpu {

// A fault of the GPU layer that it cannot recover from, with the platform's text for it.
class StageErrorEvent : public events::Event {
public:
    StageErrorEvent(std::string type, std::string text) : Event(std::move(type)), text_(std::move(text)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace platform::gpu

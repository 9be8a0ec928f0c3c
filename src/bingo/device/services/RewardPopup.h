#pragma once

#include <memory>
#include <string>

#include "platform/value/Value.h"

namespace core {
class PopupCreateEvent;
}

namespace bingo {

class RewardData;

// The generic popup that shows a launch-link or notification reward: the texts, one "OKAY"
// button and the close button, both granting the rewards (none when rewardData is null).
class RewardPopup {
public:
    RewardPopup() = delete;

    // Whether an answer's "show_popup" asks for the popup: 1, or the text "1".
    static bool shows(const platform::Value& showPopup);
    static std::shared_ptr<core::PopupCreateEvent> create(const platform::Value& title, const platform::Value& message,
                                                          std::shared_ptr<RewardData> rewardData);
};

}  // namespace bingo

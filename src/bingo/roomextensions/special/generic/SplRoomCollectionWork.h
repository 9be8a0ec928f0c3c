#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace bingo {

// The delayed work a themed collection popup starts: its tweens and delayed calls, the listeners
// it adds to its parts, and the flag its callbacks check before they touch the popup. end() stops
// all of it at the popup's clean-up.
struct SplRoomCollectionWork {
    std::vector<platform::tween::TweenPtr> tweens;
    std::vector<std::pair<std::weak_ptr<platform::display::DisplayObject>, platform::events::ListenerId>> listeners;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    // Runs `then` as the popup's "Collections.rstColl" goes out, before the reset itself, while
    // the popup is alive.
    void onResetSent(const std::shared_ptr<platform::display::DisplayObject>& popup, std::function<void()> then);
    void end();
};

}  // namespace bingo

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"

namespace bingo {

// Loads a display file by its settings asset id for a popup; the callback gets the display, or
// null when the file failed to load or gave none.
class PopupAssetLoad {
public:
    using Arrived = std::function<void(platform::display::DisplayObjectPtr)>;

    static void byId(const std::shared_ptr<platform::events::EventDispatcher>& bus, const std::string& assetId,
                     Arrived arrived);
    // The named child of a loaded display, or null.
    static platform::display::DisplayObjectPtr child(const platform::display::DisplayObjectPtr& display,
                                                     const std::string& name);
};

}  // namespace bingo

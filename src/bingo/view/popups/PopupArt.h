#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace core {
class AssetsClassPool;
}

namespace bingo {

// The art libraries of the general popups: puts named classes of one library into the class
// pool under the keys the popups build from, then calls back (at once when the first key is
// there already).
class PopupArt {
public:
    // The settings, patterns and login bonus contents.
    static constexpr const char* GENERAL_POPUPS_ASSET = "2101";

    struct Entry {
        std::string linkage;
        std::string key;
    };

    static void ensure(const std::shared_ptr<platform::events::EventDispatcher>& bus,
                       const std::shared_ptr<core::AssetsClassPool>& pool, const std::string& assetId,
                       const std::vector<Entry>& entries, std::function<void()> done);
};

}  // namespace bingo

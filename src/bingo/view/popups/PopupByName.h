#pragma once

#include <memory>
#include <string>

#include "core/events/popup/PopupCreateEvent.h"

namespace bingo {

// A request for a popup whose class is found by its qualified name, so that a popup of another
// package can be asked for before that package is part of the build; null (with a log line)
// while the name is not registered.
class PopupByName {
public:
    static std::shared_ptr<core::PopupCreateEvent>
    request(const std::string& qualifiedName, std::shared_ptr<core::PopupDataVO> vo, bool showImmediate = false);
};

}  // namespace bingo

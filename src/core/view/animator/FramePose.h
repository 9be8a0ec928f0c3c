#pragma once

#include <optional>
#include <vector>

#include "core/view/animator/ScriptFilter.h"

namespace core {

// The values a keyframe sets on one display object; a missing value leaves the property alone
// and a missing filter list leaves the filters alone.
struct FramePose {
    std::optional<double> x, y, scaleX, scaleY, alpha, rotation;
    std::optional<std::vector<ScriptFilter>> filters;
};

}  // namespace core

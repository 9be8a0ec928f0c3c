#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/view/animator/FramePose.h"

namespace core {

// One frame of a read keyframe script: the animated sprite, its children by display index, and
// the frame's label.
struct FrameRecord {
    FramePose self;
    std::vector<FramePose> children;
    std::optional<std::string> label;
};

}  // namespace core

#pragma once

#include <memory>
#include <vector>

#include "core/view/animator/FrameRecord.h"
#include "platform/value/Value.h"

namespace core {

// Reads a keyframe script into one record per frame, carrying missing frames and missing child
// values forward so that playback is a plain copy.
class KeyframeScript {
public:
    static constexpr int DATA_FORMAT_1 = 1;  // long keys
    static constexpr int DATA_FORMAT_2 = 2;  // short keys

    // script: an object keyed by frame number, or its JSON text (malformed text reads as empty).
    // A script object that lacks a frame gets the previous frame's entry stored under it.
    static std::vector<FrameRecord> read(const platform::Value& script, int totalFrames, int dataFormat);

    // A script read once and played by many animators; it refers to no display object, so it may
    // outlive the art it was played on.
    using Shared = std::shared_ptr<const std::vector<FrameRecord>>;
    static Shared readShared(const platform::Value& script, int totalFrames, int dataFormat) {
        return std::make_shared<const std::vector<FrameRecord>>(read(script, totalFrames, dataFormat));
    }
};

}  // namespace core

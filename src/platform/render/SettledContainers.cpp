#include "platform/render/SettledContainers.h"

namespace platform::render {

bool SettledContainers::settled(const display::DisplayObject& o, const display::Matrix& m, std::uint64_t frame,
                                bool& unsettled) {
    Seen& s = seen_[o.serial()];
    unsettled = false;
    if (s.version != o.treeVersion() || !(s.matrix == m)) {
        unsettled = s.settled;
        s = {o.treeVersion(), m, frame, frame, false};
        return false;
    }
    s.last = frame;
    if (frame - s.since >= settleFrames_) s.settled = true;
    return s.settled;
}

void SettledContainers::trim(std::uint64_t frame) {
    if (frame % 64 != 0) return;
    std::erase_if(seen_, [frame](const auto& entry) { return frame - entry.second.last > 64; });
}

}  // namespace platform::render

#include "platform/render/SettledContainers.h"

#include "platform/display/LiveObjects.h"

#include <algorithm>

namespace platform::render {

bool SettledContainers::Child::is(const display::DisplayObject* o) const {
    if (!o) return serial == 0;
    return serial == o->serial() && version == o->treeVersion() && matrix == o->matrix() && alpha == o->alpha() &&
           visible == o->visible();
}

bool SettledContainers::masked(const display::DisplayObject& o, int depth) {
    if (o.mask()) return true;
    if (depth >= MAX_DEPTH) return false;
    for (const auto& c : o.renderChildren())
        if (c && masked(*c, depth + 1)) return true;
    return false;
}

SettledContainers::Still SettledContainers::still(const display::DisplayObject& o, const display::Matrix& m,
                                                  std::uint64_t frame, bool large) {
    Seen& s = seen_[o.serial()];
    s.last = frame;
    // Its own drawing and place lie under all its children.
    if (s.content != o.contentVersion() || !(s.matrix == m)) {
        s.content = o.contentVersion();
        s.matrix = m;
        s.children.clear();
    }
    // A child that changed, came, went or moved in the order starts anew with all above it; any
    // of that changes the container's tree version. Those above it are noted only once it stays
    // as it is: while it keeps changing they need not be looked at.
    const auto& children = o.renderChildren();
    const auto note = [&](const display::DisplayObject* c) {
        s.children.push_back(c ? Child{c->serial(), c->treeVersion(), c->matrix(), c->alpha(), c->visible(), frame,
                                       ++stamps_ | STAMP, -1}
                               : Child{0, 0, {}, 0, false, frame, ++stamps_ | STAMP, 0});
    };
    bool changed = false;
    if (s.tree != o.treeVersion()) {
        s.tree = o.treeVersion();
        std::size_t same = 0;
        while (same < children.size() && same < s.children.size() && s.children[same].is(children[same].get()))
            ++same;
        if (same < s.children.size()) {
            changed = true;
            s.children.erase(s.children.begin() + static_cast<std::ptrdiff_t>(same), s.children.end());
            if (same < children.size()) note(children[same].get());
        }
    }
    // Nothing changed: the answer holds until the next child has stayed long enough.
    if (!changed && s.children.size() == children.size() && frame < s.until) return {s.kept, s.stamp, false};
    for (std::size_t i = s.children.size(); !changed && i < children.size(); ++i)
        note(children[i].get());
    // From the bottom up the children have stayed for less and less long.
    const std::size_t still = static_cast<std::size_t>(
        std::partition_point(s.children.begin(), s.children.end(),
                             [&](const Child& c) { return frame - c.since >= settleFrames_; }) -
        s.children.begin());
    s.until = still < s.children.size() ? s.children[still].since + settleFrames_ : UINT64_MAX;
    // Children not noted yet are noted in the next frame.
    if (s.children.size() < children.size()) s.until = frame + 1;
    // A large container's kept part let go of waits longer each time before it is kept again.
    const auto letGo = [&] {
        s.wait = s.wait == 0 ? 2 * settleFrames_ : std::min(2 * s.wait, MAX_WAIT);
        s.brokeAt = frame;
    };
    std::size_t keep = still;
    if (large && still < children.size()) {
        if (s.kept > 0 && still < s.kept) letGo();
        if (s.kept > 0 && still >= s.kept) {
            keep = s.kept;
        } else if (frame - s.brokeAt < s.wait) {
            keep = 0;
            s.until = std::min(s.until, s.brokeAt + s.wait);
        }
    }
    if (keep < (large ? MIN_LARGE_CHILDREN : MIN_CHILDREN)) keep = 0;
    for (std::size_t i = 0; i < keep; ++i) {
        Child& c = s.children[i];
        if (c.masked < 0) c.masked = masked(*children[i], 0) ? 1 : 0;
        if (c.masked > 0) keep = 0;
    }
    Still r{keep, keep > 0 ? s.children[keep - 1].stamp : 0, s.kept > 0 && keep == 0};
    r.regrouped = keep != s.kept || r.stamp != s.stamp;
    s.kept = keep;
    s.stamp = r.stamp;
    return r;
}

SettledContainers::Still SettledContainers::lastTold(const display::DisplayObject& o) const {
    const auto it = seen_.find(o.serial());
    if (it == seen_.end()) return {};
    return {it->second.kept, it->second.stamp, false};
}

void SettledContainers::trim(std::uint64_t frame) {
    if (frame % 64 != 0) return;
    std::erase_if(seen_, [frame](const auto& entry) {
        return frame - entry.second.last > 64 && (entry.second.kept == 0 || !display::LiveObjects::find(entry.first));
    });
}

}  // namespace platform::render

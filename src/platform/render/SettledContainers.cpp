#include "platform/render/SettledContainers.h"

namespace platform::render {

bool SettledContainers::Child::is(const display::DisplayObject* o) const {
    if (!o) return serial == 0;
    return serial == o->serial() && version == o->treeVersion() && matrix == o->matrix() && alpha == o->alpha() &&
           visible == o->visible();
}

SettledContainers::Still SettledContainers::still(const display::DisplayObject& o, const display::Matrix& m,
                                                  std::uint64_t frame) {
    Seen& s = seen_[o.serial()];
    // Its own drawing and place lie under all its children.
    if (s.content != o.contentVersion() || !(s.matrix == m)) {
        s.content = o.contentVersion();
        s.matrix = m;
        s.children.clear();
    }
    s.last = frame;
    // A child that changed, came, went or moved in the order starts anew with all above it.
    const auto& children = o.renderChildren();
    std::size_t same = 0;
    while (same < children.size() && same < s.children.size() && s.children[same].is(children[same].get()))
        ++same;
    s.children.erase(s.children.begin() + static_cast<std::ptrdiff_t>(same), s.children.end());
    for (std::size_t i = same; i < children.size(); ++i) {
        const display::DisplayObject* c = children[i].get();
        s.children.push_back(
            c ? Child{c->serial(), c->treeVersion(), c->matrix(), c->alpha(), c->visible(), frame, ++stamps_ | STAMP}
              : Child{0, 0, {}, 0, false, frame, ++stamps_ | STAMP});
    }
    std::size_t still = 0;
    while (still < s.children.size() && frame - s.children[still].since >= settleFrames_)
        ++still;
    Still r;
    if (still >= MIN_CHILDREN) r = {still, s.children[still - 1].stamp, false};
    r.unsettled = s.settled && r.children == 0;
    s.settled = r.children > 0;
    return r;
}

void SettledContainers::trim(std::uint64_t frame) {
    if (frame % 64 != 0) return;
    std::erase_if(seen_, [frame](const auto& entry) { return frame - entry.second.last > 64; });
}

}  // namespace platform::render

#include "platform/display/DamageJournal.h"

#include <algorithm>

namespace platform::display {

namespace {
std::uint64_t nextStamp() {
    static std::uint64_t stamp = 0;
    return ++stamp;
}
}  // namespace

DamageJournal::DamageJournal() : stamp_(nextStamp()) {}

void DamageJournal::addRect(const Rectangle& r, std::uint64_t owner) {
    if (r.isEmpty()) return;
    if (rects_.size() >= kMaxRects) {
        // One area covering them all repaints at least what each one would.
        Rectangle all = r;
        for (const Rectangle& each : rects_)
            all = all.unite(each);
        rects_.assign(1, all);
        owners_.assign(1, 0);
        return;
    }
    rects_.push_back(r);
    owners_.push_back(owner);
}

void DamageJournal::addObject(std::weak_ptr<const DisplayObject> object) {
    if (objects_.size() >= pruneAt_) {
        // An object that is gone has nothing left to draw, and its entry holds its memory.
        std::erase_if(objects_, [](const std::weak_ptr<const DisplayObject>& o) { return o.expired(); });
        pruneAt_ = std::max(kFirstPrune, objects_.size() * 2);
    }
    objects_.push_back(std::move(object));
}

void DamageJournal::take(std::vector<Rectangle>& rects, std::vector<std::weak_ptr<const DisplayObject>>& objects) {
    std::vector<std::uint64_t> owners;
    take(rects, owners, objects);
}

void DamageJournal::take(std::vector<Rectangle>& rects, std::vector<std::uint64_t>& owners,
                         std::vector<std::weak_ptr<const DisplayObject>>& objects) {
    rects.swap(rects_);
    owners.swap(owners_);
    objects.swap(objects_);
    rects_.clear();
    owners_.clear();
    objects_.clear();
    pruneAt_ = kFirstPrune;
    stamp_ = nextStamp();
}

}  // namespace platform::display

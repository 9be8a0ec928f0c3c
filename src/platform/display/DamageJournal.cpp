#include "platform/display/DamageJournal.h"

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
    rects_.push_back(r);
    owners_.push_back(owner);
}

void DamageJournal::addObject(std::weak_ptr<const DisplayObject> object) {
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
    stamp_ = nextStamp();
}

}  // namespace platform::display

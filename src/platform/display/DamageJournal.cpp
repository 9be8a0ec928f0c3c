#include "platform/display/DamageJournal.h"

namespace platform::display {

namespace {
std::uint64_t nextStamp() {
    static std::uint64_t stamp = 0;
    return ++stamp;
}
}  // namespace

DamageJournal::DamageJournal() : stamp_(nextStamp()) {}

void DamageJournal::addRect(const Rectangle& r) {
    if (!r.isEmpty()) rects_.push_back(r);
}

void DamageJournal::addObject(std::weak_ptr<const DisplayObject> object) {
    objects_.push_back(std::move(object));
}

void DamageJournal::take(std::vector<Rectangle>& rects, std::vector<std::weak_ptr<const DisplayObject>>& objects) {
    rects.swap(rects_);
    objects.swap(objects_);
    rects_.clear();
    objects_.clear();
    stamp_ = nextStamp();
}

}  // namespace platform::display

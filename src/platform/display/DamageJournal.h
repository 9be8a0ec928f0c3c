#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Rectangle.h"

namespace platform::display {

class DisplayObject;

// What changed on one stage since its last frame: the areas objects covered before they changed,
// and the objects themselves, whose new areas the renderer works out when it draws.
class DamageJournal {
public:
    DamageJournal();

    // Renewed at every take(), so an object can tell whether it is already listed.
    std::uint64_t stamp() const { return stamp_; }
    // `owner`: the serial of the object whose old area it is (0: none).
    void addRect(const Rectangle& r, std::uint64_t owner = 0);
    void addObject(std::weak_ptr<const DisplayObject> object);
    // Hands over everything recorded and starts a new journal.
    void take(std::vector<Rectangle>& rects, std::vector<std::weak_ptr<const DisplayObject>>& objects);
    // The same with the owner of each rectangle.
    void take(std::vector<Rectangle>& rects, std::vector<std::uint64_t>& owners,
              std::vector<std::weak_ptr<const DisplayObject>>& objects);

private:
    // A stage that is never drawn (headless) never takes its journal: past these sizes the objects
    // that are gone are dropped and the areas merge into one, so the journal stays small.
    static constexpr std::size_t kFirstPrune = 1024;
    static constexpr std::size_t kMaxRects = 1024;

    std::uint64_t stamp_;
    std::size_t pruneAt_ = kFirstPrune;
    std::vector<Rectangle> rects_;
    std::vector<std::uint64_t> owners_;
    std::vector<std::weak_ptr<const DisplayObject>> objects_;
};

}  // namespace platform::display

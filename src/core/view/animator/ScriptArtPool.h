#pragma once

#include <memory>
#include <vector>

#include "platform/art/ArtClass.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/DisplayObjectContainer.h"

namespace core {

// Art that script animations play on, kept once played for the next play of the same class:
// making a drawing's parts anew for every play, and letting them go after it, costs more than
// the frames that show it. A script moves, scales, turns and fades the art and its children and
// sets their filters; art given back is put back as it was made, so that every play starts from
// the same art. Art with a clip in it is not kept: a clip would come back at another frame.
class ScriptArtPool {
public:
    // Art of a class, with how it was made.
    struct Art {
        std::shared_ptr<platform::display::DisplayObjectContainer> display;
        std::shared_ptr<const platform::art::ArtClass> cls;
        struct Look {
            platform::display::DisplayObject::Pose pose;
            std::vector<platform::display::BitmapFilterPtr> filters;
        };
        // The art's own first, then its children's.
        std::vector<Look> looks;
    };

    // Art of the class: kept art, or new art (no display when the class makes no container).
    Art take(const std::shared_ptr<const platform::art::ArtClass>& cls);
    // Art taken from this pool that has played, out of the display list: kept as it was made.
    void giveBack(Art art);
    std::size_t kept() const { return kept_.size(); }
    void clear() { kept_.clear(); }

private:
    static bool holdsClip(const platform::display::DisplayObject& art);
    std::vector<Art> kept_;
};

}  // namespace core

/*
 * Keeps played art for reuse, so that a class need not be instantiated for every play. take
 * records how new art and its direct children look, and giveBack restores that look before storing
 * the art. Deeper descendants are not recorded, which suits ScriptAnimator, as it poses only the
 * sprite and its direct children. Art must be out of its parent before giveBack, as it is after
 * ScriptAnimator::releaseDisplay.
 */
#include "core/view/animator/ScriptArtPool.h"

#include <algorithm>

#include "platform/display/MovieClip.h"

namespace core {

using namespace platform::display;

namespace {

ScriptArtPool::Art::Look lookOf(const DisplayObject& o) {
    return {{o.x(), o.y(), o.scaleX(), o.scaleY(), o.rotation(), o.alpha()}, o.filters()};
}

void putBack(DisplayObject& o, const ScriptArtPool::Art::Look& look) {
    o.applyPose(look.pose);
    if (o.filters() != look.filters) o.setFilters(look.filters);
}

}  // namespace

// Searches at any depth, since a clip has a frame position that a recorded look cannot restore.
bool ScriptArtPool::holdsClip(const DisplayObject& art) {
    if (dynamic_cast<const MovieClip*>(&art)) return true;
    const auto* box = dynamic_cast<const DisplayObjectContainer*>(&art);
    return box && std::any_of(box->children().begin(), box->children().end(),
                              [](const DisplayObjectPtr& child) { return child && holdsClip(*child); });
}

ScriptArtPool::Art ScriptArtPool::take(const std::shared_ptr<const platform::art::ArtClass>& cls) {
    const auto it = std::find_if(kept_.begin(), kept_.end(), [&](const Art& a) { return a.cls == cls; });
    if (it != kept_.end()) {
        Art art = std::move(*it);
        kept_.erase(it);
        return art;
    }
    Art art;
    art.cls = cls;
    art.display = cls ? std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create()) : nullptr;
    // Returned without looks, which is what later makes giveBack drop it instead of keeping it.
    if (!art.display || holdsClip(*art.display)) return art;
    art.looks.push_back(lookOf(*art.display));
    for (const auto& child : art.display->children())
        art.looks.push_back(lookOf(*child));
    return art;
}

void ScriptArtPool::giveBack(Art art) {
    // Art with a clip was not looked at when made, and art that lost or gained children is not
    // the class's any more.
    if (!art.display || art.looks.size() != art.display->numChildren() + 1 || art.display->parent()) return;
    // looks[0] belongs to the art itself and looks[i + 1] to child i, in the order take recorded
    // them.
    putBack(*art.display, art.looks[0]);
    for (std::size_t i = 0; i < art.display->numChildren(); ++i)
        putBack(*art.display->children()[i], art.looks[i + 1]);
    kept_.push_back(std::move(art));
}

}  // namespace core

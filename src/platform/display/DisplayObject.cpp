#include "platform/display/DisplayObject.h"

#include <vector>

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

bool DisplayObject::dispatchEvent(const events::EventPtr& event) {
    if (!event) return false;
    // Hold the whole path so that listeners that rearrange the tree cannot free a node under us.
    std::vector<DisplayObject*> ancestors;
    std::vector<std::shared_ptr<DisplayObject>> holders;
    for (DisplayObject* p = parent_; p; p = p->parent_) {
        ancestors.push_back(p);
        if (auto held = p->weak_from_this().lock()) holders.push_back(std::move(held));
    }
    auto self = weak_from_this().lock();

    beginDispatch(*event, this);
    for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event->isPropagationStopped(); ++it) {
        (*it)->invokeListeners(*event, events::EventPhase::Capturing, *it);
    }
    if (!event->isPropagationStopped()) invokeListeners(*event, events::EventPhase::AtTarget, this);
    if (event->bubbles()) {
        for (auto it = ancestors.begin(); it != ancestors.end() && !event->isPropagationStopped(); ++it) {
            (*it)->invokeListeners(*event, events::EventPhase::Bubbling, *it);
        }
    }
    endDispatch(*event);
    return !event->isDefaultPrevented();
}

}  // namespace platform::display

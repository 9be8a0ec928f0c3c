/*
 * Lets a themed popup act as its collection reset is sent, and stops its tweens and listeners
 * together at the end.
 */
#include "bingo/roomextensions/special/generic/SplRoomCollectionWork.h"

#include "core/events/GameEvent.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/mvc/BaseView.h"

namespace bingo {

void SplRoomCollectionWork::onResetSent(const std::shared_ptr<platform::display::DisplayObject>& popup,
                                        std::function<void()> then) {
    std::weak_ptr<bool> live = alive;
    // Priority 1 puts this listener ahead of those at the default 0, so `then` runs before they
    // handle the event.
    listeners.emplace_back(popup, popup->addEventListener(
                                      core::BaseView::DISPATCH_CONTEXT_EVENT,
                                      [live, then = std::move(then)](platform::events::Event& e) {
                                          auto flag = live.lock();
                                          auto* wrapper = dynamic_cast<core::GameEvent*>(&e);
                                          if (!flag || !*flag || !wrapper) return;
                                          // The server call travels inside the wrapper event's
                                          // data; other calls and other kinds of event are
                                          // ignored.
                                          auto inner = wrapper->eventData()->data().native<core::AMFServerCallEvent>();
                                          if (inner && inner->meta()->api() == "Collections.rstColl") then();
                                      },
                                      false, 1));
}

// The flag drops before the tweens are killed, so callbacks that check it do nothing from then on.
// It is not raised again, so work that has ended cannot be reused. Targets are held weakly and may
// already be gone.
void SplRoomCollectionWork::end() {
    *alive = false;
    for (auto& tween : tweens)
        if (tween) tween->kill();
    tweens.clear();
    for (auto& [target, id] : listeners)
        if (auto t = target.lock()) t->removeEventListener(id);
    listeners.clear();
}

}  // namespace bingo

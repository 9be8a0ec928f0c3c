/*
 * Turns clicks on one display object into HUDEvent.CLICK on the icon, keeping a single listener
 * that moves with each new target.
 */
#include "bingo/view/hud/HUDIconButton.h"

#include "bingo/events/HUDEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"

namespace bingo {

HUDIconButton::HUDIconButton(const platform::art::ArtClassPtr& artClass) {
    initDisplay(artClass);
    // Art that isn't a button gets no listener here; a subclass calls listenToClick itself.
    if (std::dynamic_pointer_cast<platform::display::SimpleButton>(_display)) listenToClick(_display);
}

void HUDIconButton::listenToClick(const platform::display::DisplayObjectPtr& target) {
    if (!target) return;
    if (auto old = _clickTarget.lock(); old && _clickListener) old->removeEventListener(_clickListener);
    _clickTarget = target;
    _clickListener = target->addEventListener(platform::display::MouseEvent::CLICK,
                                              [this](platform::events::Event& event) { clickListener(event); });
}

void HUDIconButton::clickListener(platform::events::Event& event) {
    // The raw click ends here, so listeners further up see only the HUDEvent.
    event.stopImmediatePropagation();
    dispatchEvent(std::make_shared<HUDEvent>(HUDEvent::CLICK));
}

void HUDIconButton::cleanUp() {
    // The callback holds a bare this, so it must come off the target.
    if (auto target = _clickTarget.lock(); target && _clickListener) target->removeEventListener(_clickListener);
    _clickListener = 0;
    HUDIconBase::cleanUp();
}

}  // namespace bingo

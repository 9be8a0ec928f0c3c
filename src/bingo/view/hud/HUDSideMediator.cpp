/*
 * Connects a column with events from two sources: clicks dispatched by the view, and HIDE_ICON
 * requests heard through the mediator's own listener. Both carry the icon id as event data.
 */
#include "bingo/view/hud/HUDSideMediator.h"

#include "bingo/events/HUDEvent.h"
#include "bingo/view/hud/HUDSideView.h"

namespace bingo {

namespace {

// Another event type gives -1, which matches none of the column ids.
int iconIdOf(platform::events::Event& event) {
    auto* hud = dynamic_cast<HUDEvent*>(&event);
    return hud ? hud->eventData()->data().toInt() : -1;
}

}  // namespace

std::shared_ptr<HUDSideView> HUDSideMediator::column() const {
    return std::dynamic_pointer_cast<HUDSideView>(_view);
}

void HUDSideMediator::onRegister() {
    BingoMediator::onRegister();
    if (auto view = column()) {
        _clickListener = view->addEventListener(
            HUDEvent::CLICK, [this](platform::events::Event& event) { handleIconClick(iconIdOf(event)); });
    }
    _hideListener = addEventListener(HUDEvent::HIDE_ICON, [this](platform::events::Event& event) {
        if (auto view = column()) view->hideIcon(iconIdOf(event));
    });
}

// Each listener is removed from where it was added, then its id is zeroed.
void HUDSideMediator::cleanUp() {
    if (auto view = column(); view && _clickListener) view->removeEventListener(_clickListener);
    _clickListener = 0;
    removeEventListener(_hideListener);
    _hideListener = 0;
    BingoMediator::cleanUp();
}

}  // namespace bingo

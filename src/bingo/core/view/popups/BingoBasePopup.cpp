/*
 * Keeps the list of buttons that close a popup and routes their clicks through the virtual
 * closeBtnClickListener, where a subclass can act before the popup closes.
 */
#include "bingo/core/view/popups/BingoBasePopup.h"

#include <algorithm>

#include "platform/display/MouseEvent.h"

namespace bingo {

void BingoBasePopup::registerToClose(const std::shared_ptr<platform::display::SimpleButton>& button) {
    if (!button) return;
    // A second listener on the same button would run the close handler twice for one click.
    if (std::any_of(_closeButtons.begin(), _closeButtons.end(),
                    [&](const CloseButton& listed) { return listed.button == button; })) {
        return;
    }
    auto id = button->addEventListener(platform::display::MouseEvent::CLICK,
                                       [this](platform::events::Event& click) { closeBtnClickListener(click); });
    _closeButtons.push_back({button, id});
}

void BingoBasePopup::closeBtnClickListener(platform::events::Event& click) {
    (void)click;
    close();
}

void BingoBasePopup::cleanUp() {
    // The listeners capture this, so they come off before the list gives up its buttons.
    for (auto& listed : _closeButtons)
        listed.button->removeEventListener(listed.listener);
    _closeButtons.clear();
    core::Popup::cleanUp();
}

}  // namespace bingo

#pragma once

#include <memory>
#include <vector>

#include "core/view/popup/Popup.h"
#include "platform/display/SimpleButton.h"

namespace bingo {

// Base of the game's popups: modal, with buttons that close it.
class BingoBasePopup : public core::Popup {
public:
    BingoBasePopup() : core::Popup(true) {}
    void cleanUp() override;

protected:
    void registerToClose(const std::shared_ptr<platform::display::SimpleButton>& button);
    virtual void closeBtnClickListener(platform::events::Event& click);

    struct CloseButton {
        std::shared_ptr<platform::display::SimpleButton> button;
        platform::events::ListenerId listener;
    };
    std::vector<CloseButton> _closeButtons;
};

}  // namespace bingo

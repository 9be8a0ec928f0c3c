#pragma once

#include <memory>
#include <string>

#include "bingo/core/view/BingoView.h"
#include "platform/art/ArtClass.h"
#include "platform/display/DisplayObjectContainer.h"

namespace bingo {

// Base of the gifts popup's two tabs: holds the art class of one slot for its subclass.
class PopupGiftTab : public BingoView {
public:
    explicit PopupGiftTab(platform::art::ArtClassPtr slotClass = nullptr) : _slotClass(std::move(slotClass)) {}

    void show() {
        setVisible(true);
        setEnabled(true);
    }
    void hide() {
        setVisible(false);
        setEnabled(false);
    }

    // A named part of an art instance as T, or null.
    template <typename T>
    static std::shared_ptr<T> part(const std::shared_ptr<platform::display::DisplayObjectContainer>& in,
                                   const std::string& name) {
        return in ? std::dynamic_pointer_cast<T>(in->getChildByName(name)) : nullptr;
    }

protected:
    platform::art::ArtClassPtr _slotClass;
};

}  // namespace bingo

#pragma once

#include <memory>
#include <string>

#include "bingo/vo/popups/PopupVOGeneric.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/Event.h"

namespace bingo {

// What the generic and the consent popup share: finding named parts of their art and telling
// the data's callback which button was pressed.
class PopupVOGenericRules {
public:
    // "btn1" and "btn2" give 1 and 2; any other button counts as the close button, -1.
    static int buttonNumber(const std::string& name);
    // Calls the callback with the clicked button's number, or without one when it takes none.
    static void answer(const PopupVOGeneric* vo, const platform::events::Event& click);

    template <typename T>
    static std::shared_ptr<T> part(const std::shared_ptr<platform::display::DisplayObjectContainer>& parent,
                                   const std::string& name) {
        return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
    }
};

}  // namespace bingo

/*
 * Derives a button number from the clicked object's name and hands it to the data's callback, if
 * there is one.
 */
#include "bingo/core/view/popups/PopupVOGenericRules.h"

#include "platform/display/DisplayObject.h"

namespace bingo {

int PopupVOGenericRules::buttonNumber(const std::string& name) {
    // Exactly one digit must follow: "btn7" gives 7, "btn12" gives -1.
    if (name.size() == 4 && name.starts_with("btn") && name[3] >= '0' && name[3] <= '9') return name[3] - '0';
    return -1;
}

void PopupVOGenericRules::answer(const PopupVOGeneric* vo, const platform::events::Event& click) {
    if (!vo || !vo->callback) return;
    // currentTarget is the object the listener was added to, so the button itself is named.
    auto* target = dynamic_cast<platform::display::DisplayObject*>(click.currentTarget());
    int number = buttonNumber(target ? target->name() : "");
    vo->callback.call({platform::Value(number)});
}

}  // namespace bingo

/*
 * Fills the boosters page when its art arrives, or takes the loading overlay down when it does
 * not. The texts come from two parallel tables, names and descriptions, read with the same index.
 */
#include "bingo/view/popups/store/PopupBoostersInfo.h"

#include "bingo/events/BingoEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/models/room/powerup/PowerupTypes.h"

BINGO_REGISTER_CLASS(bingo::PopupBoostersInfo, "com.torvik.bingo.view.popups.store::PopupBoostersInfo")

namespace bingo {

using platform::display::TextField;

void PopupBoostersInfo::init(const platform::display::DisplayObjectPtr& display) {
    // This comes before the status check, so a popup that is already closing still removes the
    // overlay.
    dispatchContextEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    if (_status >= STATUS_CLOSING) return;
    setAsset(nsViewSetterKey(), display);
    if (!_display) return;
    registerToClose(part<platform::display::SimpleButton>(_display, "closeBtn"));
    setText(part<TextField>(_display, "titleTxt"), msg("12"));
    // Counting starts at 1, so entry 0 of the tables is skipped: i = 1 puts NAMES[1] into
    // titleTxt1 and DESC[1] into descTxt1.
    for (std::size_t i = 1; i <= 9; ++i) {
        setText(part<TextField>(_display, "titleTxt" + std::to_string(i)), msg(PowerupTypes::NAMES[i]));
        auto desc = part<TextField>(_display, "descTxt" + std::to_string(i));
        if (desc) {
            desc->setMultiline(true);
            desc->setWordWrap(true);
        }
        setText(desc, msg(PowerupTypes::DESC[i]));
    }
}

}  // namespace bingo

/*
 * Shows the tournament intro once its art is handed to showArt, and turns a press of the play
 * button into a request to enter the room. Both buttons are registered to close, so both end up in
 * closeBtnClickListener.
 */
#include "bingo/view/popups/PopupTournIntroType1.h"

#include "bingo/events/BingoUIEvent.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "platform/display/SimpleButton.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupTournIntroType1, "com.torvik.bingo.view.popups::PopupTournIntroType1")

namespace bingo {

using platform::display::SimpleButton;
using platform::display::TextField;

void PopupTournIntroType1::showArt(platform::display::DisplayObjectPtr display) {
    setAsset(nsViewSetterKey(), std::move(display));
    // Without art there are no buttons or texts to set up.
    if (!_display) return;
    _playBtn = part<SimpleButton>(_display, "playBtn");
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    registerToClose(_playBtn);
    setText(part<TextField>(_display, "titleTxt"), msg("204"));
    setText(part<TextField>(_display, "descTxt"), msg("206"));
    scalePopup(0.85);
}

// Only the play button asks for the room; the base class then handles the click for either button.
void PopupTournIntroType1::closeBtnClickListener(platform::events::Event& event) {
    if (_playBtn && event.currentTarget() == _playBtn.get())
        dispatchContextEvent(
            std::make_shared<BingoUIEvent>(BingoUIEvent::ENTER_ROOM, std::make_shared<EnterRoomEventVO>(ROOM_TYPE)));
    BingoPopup::closeBtnClickListener(event);
}

}  // namespace bingo

/*
 * Frames the lobby's room carousel and waits on the context bus for ENTER_ROOM, which ends the
 * step. The focus layer has to exist before extra tap areas can be opened in it, so start() adds
 * the hole first.
 */
#include "bingo/view/tutorial/TutStep_0_EnterRoom.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/view/tutorial/Arrow.h"
#include "bingo/view/tutorial/FocusLayer.h"
#include "bingo/view/tutorial/TutorialScale.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_0_EnterRoom, "com.torvik.bingo.view.tutorial::TutStep_0_EnterRoom")

namespace bingo {

void TutStep_0_EnterRoom::start() {
    TutorialStep::start();
    _loggerName = "Tut.1. Enter Room";
    addFocusRect(272, 178, 480, 364);
    letCarouselArrowsThrough();
    addMsg(512, 138, 624, "Welcome! Please select a room to play in", 1);
    after(2, [this] {
        // after() already drops the call for a cleaned step, but stop() only clears the active
        // flag, so that is checked here.
        if (active()) addArrow(512, 532, Arrow::DIR_TOP);
    });
    addContextEventListener(BingoUIEvent::ENTER_ROOM, [this](platform::events::Event&) { stepEndEventListener(); });
}

// The ring under the hint turns when dragged, so its two arrows turn it too.
void TutStep_0_EnterRoom::letCarouselArrowsThrough() {
    // The layout row holds scaled positions, with the two arrow centres at indexes 3, 4 and 5, 6,
    // hence the minimum of 7 values. Dividing by the scale gives base units: at scale 2 a stored
    // 100 becomes 50, and its square runs from 10 to 90.
    auto row = UILayout::getValues(UILayoutKeys::LOBBY_CAROUSEL);
    if (!focusLayer() || !row || row->size() < 7) return;
    const double s = tutorialScale();
    for (std::size_t i : {3u, 5u}) {
        const double x = (*row)[i] / s, y = (*row)[i + 1] / s;
        focusLayer()->letThrough(x - ARROW_REACH, y - ARROW_REACH, 2 * ARROW_REACH, 2 * ARROW_REACH);
    }
}

}  // namespace bingo

#include "bingo/view/tutorial/TutStep_0_EnterRoom.h"

#include "bingo/events/BingoUIEvent.h"
#include "bingo/view/tutorial/Arrow.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_0_EnterRoom, "com.torvik.bingo.view.tutorial::TutStep_0_EnterRoom")

namespace bingo {

void TutStep_0_EnterRoom::start() {
    TutorialStep::start();
    _loggerName = "Tut.1. Enter Room";
    addFocusRect(272, 178, 480, 364);
    addMsg(512, 138, 624, "Welcome! Please select a room to play in", 1);
    after(2, [this] {
        if (active()) addArrow(512, 532, Arrow::DIR_TOP);
    });
    addContextEventListener(BingoUIEvent::ENTER_ROOM, [this](platform::events::Event&) { stepEndEventListener(); });
}

}  // namespace bingo

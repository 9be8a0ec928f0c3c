#include "bingo/view/tutorial/TutStep_9_GameSummary.h"

#include "bingo/view/tutorial/FocusLayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_9_GameSummary, "com.torvik.bingo.view.tutorial::TutStep_9_GameSummary")

namespace bingo {

void TutStep_9_GameSummary::start() {
    TutorialStep::start();
    // The summary popup's chest, where the popup shows it; the message below it.
    const auto chest = hole(590, 350, 220, 200);
    addFocusRect(chest.x, chest.y, chest.width, chest.height);
    addMsg(chest.x + chest.width / 2, chest.y + chest.height + 20, 350, "Keys unlock the chests you find on the cards",
           2);
    if (auto focus = focusLayer()) {
        focus->addText(platform::display::Point(512.0 * _scale, 240.0 * _scale));
        _tapListener = focus->addEventListener(platform::display::MouseEvent::CLICK,
                                               [this](platform::events::Event&) { cleanUp(); });
    }
}

void TutStep_9_GameSummary::cleanUp() {
    if (auto focus = focusLayer(); focus && _tapListener) focus->removeEventListener(_tapListener);
    _tapListener = 0;
    TutorialStep::cleanUp();
}

}  // namespace bingo

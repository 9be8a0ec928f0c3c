/*
 * Frames a chest in the summary popup and keeps the frame on it while it moves or scales. start()
 * draws the hint at a provisional place, then a frame listener asks the finder for the chest's
 * stage area, converts it to base units and calls place() when it has shifted. A click on the
 * focus layer runs cleanUp(), which takes both listeners off.
 */
#include "bingo/view/tutorial/TutStep_9_GameSummary.h"

#include <algorithm>
#include <cmath>

#include "bingo/view/tutorial/FocusLayer.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_9_GameSummary, "com.torvik.bingo.view.tutorial::TutStep_9_GameSummary")

namespace bingo {

using platform::display::Point;
using platform::display::Rectangle;

namespace {

constexpr const char* kMessage = "Keys unlock the chests you find on the cards";

}  // namespace

void TutStep_9_GameSummary::start() {
    TutorialStep::start();
    // Where the queued popup will show its chest, until the chest itself is on the stage.
    _hole = hole(590, 350, 220, 200);
    addFocusRect(_hole.x, _hole.y, _hole.width, _hole.height);
    addMsg(_hole.x + _hole.width / 2, _hole.y + _hole.height + 20, 350, kMessage, 2);
    if (auto focus = focusLayer()) {
        // Under the summary popup, where it covers none of its panels.
        focus->addText(Point(512.0 * _scale, 734.0 * _scale));
        _tapListener = focus->addEventListener(platform::display::MouseEvent::CLICK,
                                               [this](platform::events::Event&) { cleanUp(); });
    }
    // The finder is looked at only here, so follow() has to be called before start() for the hint
    // to track the chest.
    if (_findChest)
        _frameListener = addEventListener(platform::display::DisplayEvent::ENTER_FRAME,
                                          [this](platform::events::Event&) { trackChest(); });
}

void TutStep_9_GameSummary::trackChest() {
    const auto chest = _findChest ? _findChest() : std::nullopt;
    // With no usable area the hint stays where it was last placed.
    if (!chest || chest->isEmpty() || !stage()) return;
    const Point a = globalToLocal(Point(chest->x, chest->y));
    const Point b = globalToLocal(Point(chest->right(), chest->bottom()));
    const double s = _scale;
    // Local corners are divided by the scale to give base units: at scale 2, corners (1180, 700)
    // and (1620, 1100) give x 590, y 350, width 220 and height 200. Taking the minimum and the
    // absolute difference keeps the size positive even if the corners come out swapped.
    const Rectangle seen{std::min(a.x, b.x) / s, std::min(a.y, b.y) / s, std::abs(b.x - a.x) / s,
                         std::abs(b.y - a.y) / s};
    // Shifts under half a base unit on all four values are ignored, since place() builds a new
    // message box each time it runs.
    constexpr double kStill = 0.5;
    if (std::abs(seen.x - _hole.x) < kStill && std::abs(seen.y - _hole.y) < kStill &&
        std::abs(seen.width - _hole.width) < kStill && std::abs(seen.height - _hole.height) < kStill)
        return;
    place(seen);
}

void TutStep_9_GameSummary::place(const Rectangle& chest) {
    _hole = chest;
    // The existing layer is moved, not replaced, so its added text and the tap listener stay in
    // place.
    if (auto focus = focusLayer()) focus->setHole(chest.x, chest.y, chest.width, chest.height);
    addMsg(chest.x + chest.width / 2, chest.y + chest.height + 20, 350, kMessage, 2);
}

void TutStep_9_GameSummary::cleanUp() {
    // The tap listener belongs to the focus layer, which the base cleanUp() lets go of, so it is
    // removed first. Zeroed ids make a repeat call skip both removals.
    if (auto focus = focusLayer(); focus && _tapListener) focus->removeEventListener(_tapListener);
    _tapListener = 0;
    if (_frameListener) removeEventListener(_frameListener);
    _frameListener = 0;
    _findChest = nullptr;
    TutorialStep::cleanUp();
}

}  // namespace bingo

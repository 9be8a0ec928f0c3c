/*
 * Shows the in-round buttons and turns clicks on them into request events. init() places a single
 * piece of art, and the buttons are looked up in it by name each time. createPatterns() then puts
 * the pattern widget in place of its art and adds the click listeners, which cleanUp() removes
 * again.
 */
#include "bingo/view/room/gamescreen/RoomCollectionButtonsView.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/pattern/PatternAnimation.h"
#include "bingo/view/room/RoomButtonRequests.h"
#include "platform/display/MouseEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::RoomCollectionButtonsView,
                     "com.torvik.bingo.view.room.gamescreen::RoomCollectionButtonsView")

namespace bingo {

using namespace platform::display;

void RoomCollectionButtonsView::init(core::nsViewSetter key, const std::shared_ptr<core::AssetsClassPool>& pool,
                                     const InitData& extra) {
    GameScreenComponent::init(key, pool, extra);
    _display = createArt(pool, AssetsKeys::GAME_COLLECTION_PATTERN_BUTTONS);
    // Without the art _display stays null, so the button getters return null and createPatterns()
    // does nothing.
    if (!_display) return;
    const auto at = UILayout::getPos(UILayoutKeys::GAME_RIGHT_BUTTONS).value_or(Point{14, 14});
    _display->setX(at.x);
    _display->setY(at.y);
    addChild(_display);
}

// Returns null when the display is null, isn't a container or has no child of that name, so
// callers check the result.
static DisplayObjectPtr partOf(const DisplayObjectPtr& display, const char* name) {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(display);
    return art ? art->getChildByName(name) : nullptr;
}

DisplayObjectPtr RoomCollectionButtonsView::collectionBtn() const {
    return partOf(_display, "collectionMc");
}
DisplayObjectPtr RoomCollectionButtonsView::howToPlayBtn() const {
    return partOf(_display, "howToPlayMc");
}
DisplayObjectPtr RoomCollectionButtonsView::patternBtn() const {
    return partOf(_display, "patternMc");
}

void RoomCollectionButtonsView::createPatterns(const std::vector<std::vector<int>>& cellsLists,
                                               const std::shared_ptr<RoomModel>& roomModel) {
    if (!_display || !roomModel) return;
    // Kept for the click requests, which are built later without the room model.
    _roomId = roomModel->id();
    if (auto art = patternBtn()) {
        auto row = UILayout::getValuesRange(UILayoutKeys::GAME_RIGHT_BUTTONS, 2);
        _patterns = PatternAnimation::over(art, row ? *row : std::vector<double>{}, cellsLists,
                                           PatternAnimation::PERIOD, roomModel->rowCount(), 0x720094);
        _patterns->setButtonMode(true);
    }
    // The widget stands where the art stood, under its name.
    auto pattern = patternBtn();
    for (const auto& button : {collectionBtn(), pattern, howToPlayBtn()}) {
        if (!button) continue;
        // The listener keeps only a raw pointer, so the button doesn't hold itself alive through
        // its own listener. The pointer is compared and never dereferenced.
        const DisplayObject* raw = button.get();
        _clicks.emplace_back(button, button->addEventListener(MouseEvent::CLICK, [this, raw](platform::events::Event&) {
            btnsClickListener(raw);
        }));
    }
    // The how-to-play and pattern buttons are alternatives: one is shown when the room has a
    // how-to-play popup, the other when it has none.
    if (auto how = howToPlayBtn()) how->setVisible(roomModel->hasHowToPlayPopup());
    if (pattern) pattern->setVisible(!roomModel->hasHowToPlayPopup());
}

// Compares the clicked button with the current children. A target that is neither the collection
// nor the pattern button counts as how-to-play, so a new button needs its own branch before the
// last one.
void RoomCollectionButtonsView::btnsClickListener(const DisplayObject* target) {
    std::shared_ptr<core::GameEvent> request;
    if (target == collectionBtn().get())
        request = RoomButtonRequests::collection(_roomId);
    else if (target == patternBtn().get())
        request = RoomButtonRequests::patterns();
    else
        request = RoomButtonRequests::howToPlay(_roomId);
    if (request) dispatchContextEvent(request);
}

void RoomCollectionButtonsView::cleanUp() {
    // The listeners capture this view, so they are removed before the pattern widget and the base
    // class are cleaned up.
    for (auto& [button, id] : _clicks)
        button->removeEventListener(id);
    _clicks.clear();
    if (_patterns) _patterns->cleanUp();
    _patterns.reset();
    GameScreenComponent::cleanUp();
}

}  // namespace bingo

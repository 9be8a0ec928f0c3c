/*
 * Shows a cell in one of two looks: waiting, with a tinted overlay over number frame 1, or dug,
 * with number frame 2 and no overlay. changeTextState() switches between them, and the change to
 * dug runs through a short fade whose end callback checks that the cell still exists.
 */
#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCellView.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {

using namespace platform::display;
using platform::Value;

SplRoomPFCellView::SplRoomPFCellView(std::uint32_t waitColor) : _tempUIColor(waitColor) {
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    _tempUI = std::make_shared<Shape>();
    _tempUI->graphics().beginFill(_tempUIColor, 0.6);
    _tempUI->graphics().drawRoundRect(0, 0, 50 * s, 50 * s, 10 * s, 10 * s);
    _tempUI->graphics().endFill();
    _tempUI->setMouseEnabled(false);
}

SplRoomPFCellView::~SplRoomPFCellView() {
    *_cellAlive = false;
}

void SplRoomPFCellView::init(const LoadedClasses& loadedClasses,
                             const std::shared_ptr<core::AssetsClassPool>& classPool,
                             const std::shared_ptr<CellModel>& cellModel) {
    CellView::init(loadedClasses, classPool, cellModel);
    if (_topLayer) _topLayer->setAlpha(0);
}

// The overlay's place in the display list is itself the waiting state; no separate flag is kept.
bool SplRoomPFCellView::waiting() const {
    return _tempUI && _tempUI->parent() != nullptr;
}

void SplRoomPFCellView::showNumberFrame(int frame) {
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(_textDisplay)) clip->gotoAndStop(frame);
    // Written again after the frame change, so that the new frame shows this cell's number.
    setText(_value);
}

void SplRoomPFCellView::changeTextState(bool toDaub) {
    if (!toDaub) {
        _dug = false;
        showNumberFrame(1);
        addChild(_tempUI);
        return;
    }
    _dug = true;
    // Only taken off the display list; the member keeps the overlay for the next wait.
    core::UIUtils::removeChild(_tempUI, false);
    if (!_textDisplay) return;
    Value vars = Value::object();
    vars.set("alpha", 0);
    std::weak_ptr<bool> alive = _cellAlive;
    // The frame changes while the number is invisible: it fades out within 0.08 seconds, then
    // frame 2 appears at full alpha.
    vars.set("onComplete", Value::function([this, alive] {
                 auto flag = alive.lock();
                 if (!flag || !*flag || !_textDisplay) return;
                 _textDisplay->setAlpha(1);
                 showNumberFrame(2);
             }));
    platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(_textDisplay), 0.08, vars);
}

void SplRoomPFCellView::cleanUp() {
    *_cellAlive = false;
    // The fade is killed before the base cleans up, so it does not go on changing a number that is
    // being taken down.
    if (_textDisplay)
        platform::tween::TweenEngine::shared().killTweensOf(*platform::tween::DisplayTweenTarget::of(_textDisplay));
    CellView::cleanUp();
}

}  // namespace bingo

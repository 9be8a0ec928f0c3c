/*
 * Adopts one clip and slides the view that holds it between two heights. The clip stays at the
 * view's origin; show and hide tween the view itself. Subclasses find their art through part,
 * which yields null until takeClip has supplied a container.
 */
#include "bingo/view/room/gamescreen/ChatWinnersTogglableView.h"

#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {

void ChatWinnersTogglableView::takeClip(core::nsViewSetter, platform::display::DisplayObjectPtr clip, double openY,
                                        double hiddenY) {
    _clip = std::move(clip);
    _openY = openY;
    _hiddenY = hiddenY;
    // A null clip still leaves both heights stored, so show and hide keep working without art.
    if (!_clip) return;
    if (_clip->parent()) _clip->parent()->removeChild(_clip);
    _clip->setX(0);
    _clip->setY(0);
    _clip->setVisible(true);
    addChild(_clip);
}

void ChatWinnersTogglableView::slideTo(double y) {
    platform::Value vars = platform::Value::object();
    vars.set("y", y);
    vars.set("ease", "Linear.easeNone");
    platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(shared_from_this()),
                                              SLIDE_SECONDS, vars);
}

platform::display::DisplayObjectPtr ChatWinnersTogglableView::part(const char* name) const {
    auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(_clip);
    return container ? container->getChildByName(name) : nullptr;
}

void ChatWinnersTogglableView::cleanUp() {
    // Tweens are stopped first, so that none moves the view while it is taken down.
    platform::tween::TweenEngine::shared().killTweensOf(platform::tween::DisplayTweenTarget(shared_from_this()));
    BingoView::cleanUp();
}

}  // namespace bingo

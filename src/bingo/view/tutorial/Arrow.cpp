/*
 * Loads the arrow clip at its target, then show() moves it off by the scaled offset, turns it and
 * starts it. Without a usable clip the other methods do nothing with it.
 */
#include "bingo/view/tutorial/Arrow.h"

#include "bingo/view/tutorial/TutorialScale.h"
#include "platform/art/DisplayHandle.h"

namespace bingo {

Arrow::Arrow(double x, double y, int direction) : _direction(direction) {
    const double s = tutorialScale();
    auto made = UILayout::getAsset(UILayoutKeys::ASSET_KEYS_TUT_ARROW).create();
    auto handle = std::dynamic_pointer_cast<platform::art::DisplayHandle>(made);
    _clip = std::dynamic_pointer_cast<platform::display::MovieClip>(handle ? handle->object() : nullptr);
    // An asset that is not a movie clip leaves _clip null, which show() and cleanUp() allow for.
    if (!_clip) return;
    _clip->setX(x * s);
    _clip->setY(y * s);
}

void Arrow::show() {
    if (!_clip) return;
    // The offset is added to the clip's current position, so show() is meant to run once. At scale
    // 2, x = 100 with DIR_RIGHT starts at 200 and ends at 180, turned by 90 degrees.
    const double d = OFFSET * tutorialScale();
    switch (_direction) {
        case DIR_TOP:
            _clip->setY(_clip->y() + d);
            _clip->setRotation(0);
            break;
        case DIR_RIGHT:
            _clip->setX(_clip->x() - d);
            _clip->setRotation(90);
            break;
        case DIR_BOTTOM:
            _clip->setY(_clip->y() - d);
            _clip->setRotation(180);
            break;
        case DIR_LEFT:
            _clip->setX(_clip->x() + d);
            _clip->setRotation(-90);
            break;
        default:
            break;
    }
    addChild(_clip);
    _clip->play();
}

void Arrow::cleanUp() {
    if (_clip) {
        _clip->stop();
        if (auto parent = _clip->parent()) parent->removeChild(_clip);
    }
    _clip = nullptr;
    FlashSprite::cleanUp();
}

}  // namespace bingo

#include "core/view/FlashSprite.h"

namespace core {

void FlashSprite::cleanUp() {
    _cleaned = true;
    // Bounded, so that a listener that puts children back cannot keep the loop going.
    for (std::size_t tries = numChildren(); tries > 0 && numChildren() > 0; --tries) removeChildAt(0);
    if (auto* owner = parent()) owner->removeChild(shared_from_this());
}

const std::string& FlashSprite::className() const {
    if (_className.empty()) _className = FrameworkLog::shortClassName(typeid(*this));
    return _className;
}

void FlashSprite::logError(const std::exception& error, const platform::Value&, unsigned) const {
    FrameworkLog::line("[" + className() + "] - ERROR - " + error.what());
    FrameworkLog::exception(&error);
}

void FlashSprite::logError(const platform::Value&, const platform::Value&, unsigned) const {}

}  // namespace core

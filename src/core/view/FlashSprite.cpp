#include "core/view/FlashSprite.h"

#include "core/utils/Log.h"
#include "core/view/gpu/GpuSprite.h"
#include "platform/display/Bitmap.h"

namespace core {

void FlashSprite::cleanUp() {
    _cleaned = true;
    // Bounded, so that a listener that puts children back cannot keep the loop going.
    for (std::size_t tries = numChildren(); tries > 0 && numChildren() > 0; --tries) {
        auto child = removeChildAt(0);
        // Bitmap children let go of their pixels; other holders of the same pixels keep drawing them.
        if (auto* bitmap = dynamic_cast<platform::display::Bitmap*>(child.get())) bitmap->setBitmapData(nullptr);
    }
    if (auto* owner = parent()) owner->removeChild(this);
}

void FlashSprite::setGPULayer(nsViewSetter, std::shared_ptr<GpuSprite> layer) {
    _gpuLayer = layer ? std::move(layer) : std::make_shared<GpuSprite>();
}

const std::string& FlashSprite::className() const {
    if (_className.empty()) _className = LogPrefix::shortClassName(typeid(*this));
    return _className;
}

void FlashSprite::logError(const std::exception& error, const platform::Value&, unsigned) const {
    Log::log("[" + className() + "] - ERROR - " + error.what());
    Log::logException(error);
}

void FlashSprite::logError(const platform::Value&, const platform::Value&, unsigned) const {}

}  // namespace core

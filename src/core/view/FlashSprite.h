#pragma once

#include <exception>
#include <memory>
#include <string>

#include "core/interfaces/ICleanable.h"
#include "core/mvc/LogPrefix.h"
#include "core/ns/nsViewSetter.h"
#include "core/utils/Log.h"
#include "platform/display/Sprite.h"

namespace core {

class GpuSprite;

// Base display container of every own view.
class FlashSprite : public platform::display::Sprite, public ICleanable {
public:
    // Removes every child and takes the sprite off its parent; the children's own cleanUp is not
    // called. The sprite stays usable as an object: isCleaned tells late callbacks to leave it.
    void cleanUp() override;
    bool isCleaned() const { return _cleaned; }
    // The class name without package: the log prefix.
    const std::string& className() const;

    // Pairs a GPU-layer node with this sprite: the one given, or a new GpuSprite.
    void setGPULayer(nsViewSetter, std::shared_ptr<GpuSprite> layer = nullptr);
    const std::shared_ptr<GpuSprite>& gpuLayer() const { return _gpuLayer; }
    // The horizontal scale; setting it scales both ways.
    double scale() const { return scaleX(); }
    void setScale(double value) {
        setScaleX(value);
        setScaleY(value);
    }
    // Switches mouse input of the sprite and of its children together.
    void setEnabled(bool value) {
        setMouseEnabled(value);
        setMouseChildren(value);
    }

protected:
    template <typename... A>
    void log(const A&... values) const {
        Log::log(LogPrefix::line(className(), {platform::Value(values)...}));
    }
    // Only error objects are logged and reported.
    void logError(const std::exception& error, const platform::Value& ignored = platform::Value(nullptr),
                  unsigned severity = 2) const;
    void logError(const platform::Value& error, const platform::Value& ignored = platform::Value(nullptr),
                  unsigned severity = 2) const;

    bool _cleaned = false;
    std::shared_ptr<GpuSprite> _gpuLayer;

private:
    mutable std::string _className;
};

}  // namespace core

#pragma once

#include <exception>
#include <string>
#include <vector>

#include "core/interfaces/ICleanable.h"
#include "platform/display/Point.h"
#include "platform/events/EventDispatcher.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/value/Value.h"

namespace core {

// Base of own GPU-layer container nodes: a tap (press and release on the node) triggers
// GpuMouseEvent.CLICK, and the node's own events travel through an ordinary event dispatcher so
// that classic views and mediators listen to it like to anything else.
class GpuSprite : public platform::gpu::Sprite, public ICleanable {
public:
    // A release further than this from its press does not trigger while the distance rule is on.
    static constexpr double MIN_DISTANCE_FOR_TRIGGER = 20;

    GpuSprite();

    bool checkForMinDistanceForTrigger() const { return _checkForMinDistanceForTrigger; }
    void setCheckForMinDistanceForTrigger(bool v) { _checkForMinDistanceForTrigger = v; }
    bool enabled() const { return _enabled; }
    // Enabling subscribes to the node's touches (once); disabling drops the subscription.
    void setEnabled(bool v);
    double rotationDegree() const;
    void setRotationDegree(double degrees);

    platform::events::EventDispatcher& nativeDispatcher() { return _nativeDispatcher; }
    // Weak references do not exist here; the flag is accepted and ignored.
    platform::events::ListenerId addNativeEventListener(const std::string& type, platform::events::Listener listener,
                                                        bool useCapture = false, int priority = 0,
                                                        bool useWeakReference = false);
    void removeNativeEventListener(const std::string& type, platform::events::ListenerId listener,
                                   bool useCapture = false);
    void removeNativeEventListeners();
    std::size_t nativeListenerCount() const { return _nativeListeners.size(); }
    bool dispatchNativeEvent(const platform::events::EventPtr& event);

    void cleanUp() override;
    bool isCleaned() const { return _cleaned; }

protected:
    virtual void onTouch(platform::gpu::TouchEvent& event);
    virtual void trigger();
    // Only error objects are reported.
    void logError(const std::exception& error, const platform::Value& ignored = platform::Value(nullptr),
                  unsigned severity = 2) const;

    bool _enabled = false;
    bool _isDown = false;
    bool _checkForMinDistanceForTrigger = false;
    bool _cleaned = false;
    platform::display::Point _downPosition;

private:
    struct NativeListener {
        std::string type;
        platform::events::ListenerId listener;
        bool capture;
    };

    platform::events::EventDispatcher _nativeDispatcher;
    std::vector<NativeListener> _nativeListeners;
    platform::events::ListenerId _touchListener = 0;
};

}  // namespace core

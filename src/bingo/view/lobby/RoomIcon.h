#pragma once

#include <functional>
#include <memory>

#include "core/view/gpu/GpuSprite.h"
#include "platform/events/EventDispatcher.h"
#include "platform/tween/Tween.h"

namespace bingo {

class RoomIconData;

// One of the carousel's seven slots. Its menu position (-3 .. +3, fractions while turning) places
// it on the ring: the centre is large and opaque, the sides shrink and fade towards the back.
// The ring's far places lie under the lobby's HUD in every window (its side columns at 4:3, its
// stretched top bar on a wider screen), so a room fades out on its way from the first place
// beside the centre to the second rather than peeking out from under the HUD there.
class RoomIcon : public core::GpuSprite {
public:
    static constexpr double ANGLE_VALUES[4] = {0, 43, 78, 88};
    static constexpr double SCALE_VALUES[4] = {1, 0.4, 0.25, 0};
    static constexpr double ALPHA_VALUES[4] = {1, 0.9, 0.4, 0};
    static constexpr double BASE_ANGLE = 270;
    static constexpr double RADIUS_X = 500;
    static constexpr double RADIUS_Y = 250;
    static constexpr double MOVE_SECONDS = 0.3;

    struct Placement {
        double position, x, y, scale, alpha;
    };
    // Where a slot showing an entry stands at position p, for the art scale S.
    static Placement place(double p, int scale);

    explicit RoomIcon(std::shared_ptr<platform::events::EventDispatcher> contextDispatcher = nullptr);

    void move(double target, std::function<void()> callback = nullptr);
    void killTween();
    double menuPosition() const { return _menuPosition; }
    void setMenuPosition(double p);
    const std::shared_ptr<RoomIconData>& data() const { return _data; }
    void setData(const std::shared_ptr<RoomIconData>& entry);
    bool tweening() const { return _tween && _tween->active(); }
    int artScale() const { return _scale; }

    void cleanUp() override;

private:
    std::shared_ptr<platform::events::EventDispatcher> _contextDispatcher;
    std::shared_ptr<platform::gpu::Sprite> _inner;
    std::shared_ptr<RoomIconData> _data;
    double _menuPosition = 0;
    platform::tween::TweenPtr _tween;
    int _scale;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo

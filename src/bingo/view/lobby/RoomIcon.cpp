/*
 * Places a carousel slot on the ring and moves it between places. A move starts a tween that
 * writes the menu position through MenuPositionTarget, and setMenuPosition turns each value into
 * x, y, scale and alpha with the help of place. A slot without an entry only records its position,
 * so after setData the position must be set again for the entry to be placed. The _alive token,
 * dropped in cleanUp, cuts a leftover tween off from the slot.
 */
#include "bingo/view/lobby/RoomIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/view/lobby/RoomIconData.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenTarget.h"

namespace bingo {

namespace {

// Lets the tween engine drive a slot's menu position.
class MenuPositionTarget : public platform::tween::TweenTarget {
public:
    MenuPositionTarget(RoomIcon* icon, std::weak_ptr<int> alive) : _icon(icon), _alive(std::move(alive)) {}
    std::optional<double> get(std::string_view property) const override {
        if (property != "menuPosition" || !alive()) return std::nullopt;
        return _icon->menuPosition();
    }
    void set(std::string_view property, double value) override {
        if (property == "menuPosition" && alive()) _icon->setMenuPosition(value);
    }
    // Each move makes a new target, so two are equal when they drive the same slot, not when they
    // are the same object.
    bool sameObject(const TweenTarget& other) const override {
        auto* o = dynamic_cast<const MenuPositionTarget*>(&other);
        return o && o->_icon == _icon;
    }
    bool alive() const override { return !_alive.expired(); }

private:
    // Not owned; it may be used only while the slot's token is alive.
    RoomIcon* _icon;
    std::weak_ptr<int> _alive;
};

}  // namespace

// Blends the table values of the two whole places around p. For p = 1.5 and scale 1 the angle is
// 270 + 43 + trunc(35 * 0.5) = 330 degrees, so x is about 433 and y is -125, with scale 0.325 and
// alpha 0.65. The centre comes out at 0, 0, and a negative p mirrors x.
RoomIcon::Placement RoomIcon::place(double p, int scale) {
    // Rounding brings a tween's 0.999999 to exactly 1; otherwise the truncated angle step would
    // give 42 degrees instead of 43.
    p = std::round(p * 100) / 100;
    // The tables have four entries, so anything beyond 3 would index past their end.
    p = std::clamp(p, -3.0, 3.0);
    const double s = p < 0 ? -1 : 1;
    const double a = std::abs(p);
    const int f = static_cast<int>(std::floor(a));
    const int c = static_cast<int>(std::ceil(a));
    const double t = a - f;
    double angleStep = 0, scaleStep = 0, alphaStep = 0;
    if (f != c) {
        angleStep = std::trunc((ANGLE_VALUES[c] - ANGLE_VALUES[f]) * t);
        scaleStep = (SCALE_VALUES[f] - SCALE_VALUES[c]) * t;
        alphaStep = (ALPHA_VALUES[f] - ALPHA_VALUES[c]) * t;
    }
    const double angle = (BASE_ANGLE + s * (ANGLE_VALUES[f] + angleStep)) * std::numbers::pi / 180;
    const double rx = RADIUS_X * scale, ry = RADIUS_Y * scale;
    return {p, rx * std::cos(angle), -ry - ry * std::sin(angle), SCALE_VALUES[f] - scaleStep,
            ALPHA_VALUES[f] - alphaStep};
}

RoomIcon::RoomIcon(std::shared_ptr<platform::events::EventDispatcher> contextDispatcher)
    : _contextDispatcher(std::move(contextDispatcher)),
      _inner(std::make_shared<platform::gpu::Sprite>()),
      _scale(static_cast<int>(UILayout::getNum(UILayoutKeys::OVERALL_SCALE))) {
    // A scale of 0 would shrink both radii to nothing and stack the slots on one point.
    if (_scale < 1) _scale = 1;
    addChild(_inner);
}

void RoomIcon::move(double target, std::function<void()> callback) {
    // Only one tween at a time may drive the position.
    killTween();
    platform::Value vars = platform::Value::object();
    vars.set("menuPosition", target);
    if (callback) vars.set("onComplete", platform::Value::function(platform::Callback(std::move(callback))));
    _tween = platform::tween::TweenEngine::shared().to(std::make_shared<MenuPositionTarget>(this, _alive), MOVE_SECONDS,
                                                       vars);
}

void RoomIcon::killTween() {
    if (_tween) _tween->kill();
    _tween.reset();
}

void RoomIcon::setMenuPosition(double p) {
    if (!_data) {
        // An empty slot's position is rounded but not clamped, so it may lie beyond 3.
        _menuPosition = std::round(p * 100) / 100;
        return;
    }
    const Placement at = place(p, _scale);
    setX(at.x);
    setY(at.y);
    setScale(at.scale);
    const double away = std::abs(at.position);
    // Past the first place a straight fade replaces the table's alpha: 1.5 gives 0.9 * 0.5 = 0.45,
    // and from 2 on the room is invisible.
    setAlpha(away > 1 ? ALPHA_VALUES[1] * std::max(0.0, 2 - away) : at.alpha);
    _menuPosition = at.position;
}

void RoomIcon::setData(const std::shared_ptr<RoomIconData>& entry) {
    // A turn begun for the old entry must not go on moving the new one. A null entry empties the
    // slot.
    killTween();
    _data = entry;
    _inner->removeChildren();
    if (_data) _inner->addChild(_data->display());
}

void RoomIcon::cleanUp() {
    killTween();
    // Any target still held elsewhere now reports itself dead and no longer touches the slot.
    _alive.reset();
    _inner->removeChildren();
    _data.reset();
    GpuSprite::cleanUp();
}

}  // namespace bingo

/*
 * Sends a handful of icons from a given object to the HUD counter of the same kind. fly looks the
 * counter up through target, converts both centres into the tooltip layer's coordinates, and
 * starts one delayed tween for each icon. Each icon takes itself off the layer when its tween
 * completes, so the caller has nothing to tidy up.
 */
#include "bingo/view/popups/RewardFlight.h"

#include <cmath>
#include <vector>

#include "bingo/core/assets/EmbeddedAssets_Core.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/view/hud/HUDIconWithText.h"
#include "bingo/view/hud/HUDXPProgress.h"
#include "core/GameEnvironment.h"
#include "core/utils/UIUtils.h"
#include "core/view/ViewPort.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {

using namespace platform::display;

namespace {

std::shared_ptr<core::ViewPort> viewport() {
    auto env = core::GameEnvironment::current();
    return env ? env->getNative<core::ViewPort>(core::GameEnvironment::KEY_VIEWPORT) : nullptr;
}

// The first object under the root that the test accepts, depth first.
template <typename Test>
DisplayObjectPtr find(const DisplayObjectPtr& root, const Test& test) {
    // A null root is accepted, so callers can pass a HUD container without checking it. The root
    // itself is tested before its children.
    if (!root) return nullptr;
    if (test(root)) return root;
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(root);
    if (!container) return nullptr;
    for (std::size_t i = 0; i < container->numChildren(); ++i)
        if (auto found = find(container->getChildAt(i), test)) return found;
    return nullptr;
}

// Falls back to 1 when the layout gives no positive scale, so sizes never become zero or negative.
double artScale() {
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    return s > 0 ? s : 1;
}

// A gold star, the experience's icon, drawn about its centre.
DisplayObjectPtr star() {
    auto shape = std::make_shared<Shape>();
    Graphics& g = shape->graphics();
    const double outer = 22 * artScale(), inner = outer * 0.47;
    g.lineStyle(2 * artScale(), 0xE09A00);
    g.beginFill(0xFFC933);
    // Eleven points, 36 degrees apart, alternate between the outer and inner radius. Point 0 is at
    // the top, and point 10 falls on it again and closes the outline. At scale 1 the radii are 22
    // and 10.34.
    for (int i = 0; i <= 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / 5;
        if (i == 0)
            g.moveTo(r * std::cos(a), r * std::sin(a));
        else
            g.lineTo(r * std::cos(a), r * std::sin(a));
    }
    g.endFill();
    return shape;
}

DisplayObjectPtr icon(int statType) {
    if (statType == PlayerStatChangeEvent::TYPE_XP) return star();
    // The art is named by the whole part of the scale: 2 gives "ICON_2x_CHIPS" for chips.
    const std::string scale = std::to_string(static_cast<int>(artScale()));
    auto artClass = EmbeddedAssets_Core::getClass("ICON_" + scale + "x_" +
                                                  (statType == PlayerStatChangeEvent::TYPE_CHIPS ? "CHIPS" : "COINS"));
    return artClass ? artClass->create() : nullptr;
}

// Measures in the given space, so objects from different containers can be compared.
Point centreIn(const DisplayObjectPtr& object, DisplayObject& space) {
    const Rectangle box = object->getBounds(&space);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

}  // namespace

DisplayObjectPtr RewardFlight::target(int statType) {
    auto port = viewport();
    if (!port) return nullptr;
    DisplayObjectPtr hud = port->hudContainer();
    if (statType == PlayerStatChangeEvent::TYPE_XP)
        return find(hud,
                    [](const DisplayObjectPtr& o) { return std::dynamic_pointer_cast<HUDXPProgress>(o) != nullptr; });
    const int type = statType == PlayerStatChangeEvent::TYPE_CHIPS   ? HUDIconWithText::TYPE_CHIPS
                     : statType == PlayerStatChangeEvent::TYPE_COINS ? HUDIconWithText::TYPE_COINS
                                                                     : -1;
    // A stat type other than XP, chips or coins has no counter, so fly sends nothing for it.
    if (type < 0) return nullptr;
    return find(hud, [type](const DisplayObjectPtr& o) {
        auto counter = std::dynamic_pointer_cast<HUDIconWithText>(o);
        return counter && counter->type() == type;
    });
}

int RewardFlight::fly(int statType, const DisplayObjectPtr& from) {
    auto port = viewport();
    auto to = target(statType);
    // Both ends must be on the stage, as their positions are compared through a common layer.
    if (!port || !to || !from || !from->stage() || !to->stage()) return 0;
    auto layer = port->tooltipContainer();
    const Point start = centreIn(from, *layer), end = centreIn(to, *layer);
    int sent = 0;
    // With four icons the starting offsets are -21, -7, 7 and 21, times the art scale, centred on
    // the source.
    for (int i = 0; i < ICONS; ++i) {
        auto art = icon(statType);
        if (!art) break;
        auto sprite = std::make_shared<Sprite>();
        sprite->addChild(art);
        // Keeps the flying icons from catching clicks meant for what lies beneath them.
        sprite->setMouseEnabled(false);
        sprite->setMouseChildren(false);
        // A small spread at the start, so the icons leave as a handful.
        sprite->setX(start.x + (i - (ICONS - 1) / 2.0) * 14 * artScale());
        sprite->setY(start.y);
        layer->addChild(sprite);
        platform::Value vars = platform::Value::object();
        vars.set("x", end.x);
        vars.set("y", end.y);
        vars.set("scaleX", 0.7);
        vars.set("scaleY", 0.7);
        // The delays are 0, 0.08, 0.16 and 0.24 seconds, so with flights of 0.5 seconds the last
        // icon lands after about 0.74.
        vars.set("delay", i * STAGGER_SECONDS);
        vars.set("ease", "Quad.easeIn");
        // The callback holds the sprite weakly, so it does not keep the sprite alive by itself.
        std::weak_ptr<Sprite> weak = sprite;
        vars.set("onComplete", platform::Value::function([weak] { core::UIUtils::removeChild(weak.lock()); }));
        if (!platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(sprite), FLIGHT_SECONDS,
                                                       vars)) {
            // Without a tween, onComplete would not remove this icon, so it is taken off here. It
            // is not counted, and no more are sent.
            layer->removeChild(sprite);
            break;
        }
        ++sent;
    }
    // Can be less than ICONS when art or a tween was missing; icons already sent still finish
    // their flight.
    return sent;
}

}  // namespace bingo

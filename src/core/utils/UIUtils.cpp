/*
 * Helpers for display objects: frame-by-frame playback, colour filters, flying text, fitting,
 * alignment and removal. Playback is set up from a clip or a script animator and then driven by
 * the target's own frame events, so the starting call returns at once and the end is told through
 * a callback. Most display work runs inside Guard::reported, whose result tells whether the body
 * ran through. Null displays are ignored, and the font factory is kept between calls.
 */
#include "core/utils/UIUtils.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/GameEnvironment.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/view/ViewPort.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/SimpleButton.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

namespace core {

using namespace platform::display;
using platform::Value;

namespace {

// One frame-by-frame playback of a timeline clip or a script animator, alive while its frame
// listener is.
struct Playback : std::enable_shared_from_this<Playback> {
    // Weak, because the target's frame listener owns this playback; a strong pointer back would
    // keep both alive for as long as the listener stays.
    std::weak_ptr<DisplayObject> target;
    // These functions hide whether a clip or a script animator is played. The cleaned function may
    // stay empty, which means that the target has no such state.
    std::function<int()> current;
    std::function<int()> total;
    std::function<std::optional<std::string>(int)> label;
    std::function<void(int)> gotoAndStop;
    std::function<void()> stop;
    std::function<bool()> cleaned;
    // When set, the frames that an increment jumps over are searched for the label too.
    bool scanLabels = false;
    unsigned loops = 0;
    unsigned count = 0;
    platform::Callback callback;
    bool autoRemove = false;
    std::string until;
    double inc = 1;
    platform::events::ListenerId listener = 0;

    // The fraction is cut off, and a frame past the end wraps to the first.
    void step(double next) {
        int n = static_cast<int>(next);
        if (n > total()) n = 1;
        gotoAndStop(n);
    }

    bool labelHit(int f) const {
        if (until.empty()) return false;
        if (!scanLabels) return label(f) == until;
        // At frame 5 of 20 with an increment of 2, frames 5, 6 and 7 are searched; the total caps
        // the range near the end.
        int last = static_cast<int>(std::min<double>(total(), f + inc));
        for (int i = f; i <= last; ++i) {
            if (label(i) == until) return true;
        }
        return false;
    }

    // May be called more than once: a listener of 0 means that none is set.
    void detach() {
        if (auto t = target.lock(); t && listener) t->removeEventListener(listener);
        listener = 0;
    }

    // The callback comes last, when the listener is gone and the target is off its parent if that
    // was asked for, so it can start a new playback on the same target.
    void finish() {
        stop();
        detach();
        if (autoRemove) UIUtils::removeChild(target.lock());
        if (callback) callback.call();
    }

    void onFrame() {
        // Detaching removes the listener that owns this object, which could otherwise be destroyed
        // in the middle of the call.
        auto keep = shared_from_this();
        // A cleaned target ends the playback quietly, without removal or callback.
        if (cleaned && cleaned()) {
            detach();
            return;
        }
        const bool ran = Guard::reported([&] {
            int f = current(), t = total();
            // A pass also ends when the next increment would overshoot: with 10 frames and an
            // increment of 3 it ends at frame 8, since 11 is past the total.
            if (f == t || labelHit(f) || f + inc > t) {
                ++count;
                // Loops of 0 and 1 both end after the first pass.
                if (loops == 0 || count >= loops) {
                    finish();
                    return;
                }
                step(std::floor(f + inc));
            } else {
                // Rounds to the nearest whole frame: an increment of 1.5 from frame 1 gives 2.5
                // and shows frame 3.
                step(std::floor(f + inc + 0.5));
            }
        });
        // A failing step ends the playback rather than failing again on every frame.
        if (!ran) finish();
    }

    void begin() {
        auto t = target.lock();
        if (!t) return;
        // The listener's closure holds the playback and so keeps it alive after the starting call
        // returns.
        auto self = shared_from_this();
        listener =
            t->addEventListener(DisplayEvent::ENTER_FRAME, [self](platform::events::Event&) { self->onFrame(); });
        // Playback goes on from the current frame, not from the first. A target resting on its
        // last frame steps past the total and so starts over at frame 1.
        step(std::floor(current() + inc));
    }
};

// The standard adjust-colour pieces, as 5 x 5 matrices (rows r, g, b, a, 1).
using M5 = std::array<std::array<double, 5>, 5>;

M5 identity5() {
    M5 m{};
    for (int i = 0; i < 5; ++i)
        m[i][i] = 1;
    return m;
}

// The product a times b applies b to a colour first and a after it.
M5 multiply(const M5& a, const M5& b) {
    M5 r{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < 5; ++k)
                r[i][j] += a[i][k] * b[k][j];
    return r;
}

// The weights add up to 1, so changing the saturation leaves greys as they are.
constexpr double kLumR = 0.3086, kLumG = 0.6094, kLumB = 0.0820;

}  // namespace

UIUtils::FontFunction& UIUtils::fontFunction() {
    static FontFunction function;
    return function;
}

// An empty function brings back plain text fields, as addFlyingText tests it before use.
void UIUtils::setFontFunction(FontFunction fontFactory) {
    fontFunction() = std::move(fontFactory);
}

const UIUtils::FontFunction& UIUtils::currentFontFunction() {
    return fontFunction();
}

void UIUtils::playAnim(const std::shared_ptr<MovieClip>& clip, unsigned loops, const platform::Callback& callback,
                       bool autoRemoveFromParent, const std::string& untilFrame, double frameIncrement) {
    if (!clip) return;
    Guard::reported([&] {
        // The functions below capture only a weak pointer, so the playback does not keep the clip
        // alive. A clip that is gone reads as frame 1 of 1 without labels.
        auto p = std::make_shared<Playback>();
        std::weak_ptr<MovieClip> weak = clip;
        p->target = clip;
        p->current = [weak] {
            auto c = weak.lock();
            return c ? c->currentFrame() : 1;
        };
        p->total = [weak] {
            auto c = weak.lock();
            return c ? c->totalFrames() : 1;
        };
        p->label = [weak](int f) -> std::optional<std::string> {
            auto c = weak.lock();
            if (!c) return std::nullopt;
            // With several labels on one frame, the first in the list is the one compared.
            for (const auto& l : c->currentLabels()) {
                if (l.frame == f) return l.name;
            }
            return std::nullopt;
        };
        p->gotoAndStop = [weak](int f) {
            if (auto c = weak.lock()) c->gotoAndStop(f);
        };
        p->stop = [weak] {
            if (auto c = weak.lock()) c->stop();
        };
        p->loops = loops;
        p->callback = callback;
        p->autoRemove = autoRemoveFromParent;
        p->until = untilFrame;
        p->inc = frameIncrement;
        p->begin();
    });
}

void UIUtils::playScriptAnim(const std::shared_ptr<ScriptAnimator>& animator, unsigned loops,
                             const platform::Callback& callback, bool autoRemoveFromParent,
                             const std::string& untilFrame, double frameIncrement) {
    if (!animator) return;
    Guard::reported([&] {
        auto p = std::make_shared<Playback>();
        std::weak_ptr<ScriptAnimator> weak = animator;
        p->target = animator;
        p->current = [weak] {
            auto a = weak.lock();
            return a ? a->currentFrame() : 1;
        };
        p->total = [weak] {
            auto a = weak.lock();
            return a ? a->totalFrames() : 1;
        };
        p->label = [weak](int f) {
            auto a = weak.lock();
            return a ? a->getFrameLable(f) : std::nullopt;
        };
        p->gotoAndStop = [weak](int f) {
            if (auto a = weak.lock()) a->gotoAndStop(static_cast<unsigned>(f));
        };
        p->stop = [weak] {
            if (auto a = weak.lock()) a->stop();
        };
        // An animator that is gone counts as cleaned, so its playback detaches without calling
        // back.
        p->cleaned = [weak] {
            auto a = weak.lock();
            return !a || a->isCleaned();
        };
        // Unlike for clips, a label that lies between two shown frames also ends the pass.
        p->scanLabels = true;
        p->loops = loops;
        p->callback = callback;
        p->autoRemove = autoRemoveFromParent;
        p->until = untilFrame;
        p->inc = frameIncrement;
        p->begin();
    });
}

void UIUtils::resetAnim(const std::shared_ptr<MovieClip>& clip) {
    if (!clip) return;
    Guard::reported([&] { clip->gotoAndStop(1); });
}

void UIUtils::scaleDisplayObjectWithAspRatio(const DisplayPtr& display, double width, double height) {
    if (!display) return;
    Guard::reported([&] {
        // The ratio is taken before either side is set. Only one limit applies, chosen by the
        // longer side: 200 x 100 with limits of 50 and 50 becomes 50 x 25, and 100 x 200 becomes
        // 25 x 50. A square goes by the height.
        double r = display->width() / display->height();
        if (r > 1) {
            display->setWidth(width);
            display->setHeight(width / r);
        } else {
            display->setHeight(height);
            display->setWidth(height * r);
        }
    });
}

void UIUtils::enableDisplay(const DisplayPtr& display, bool enabled, int brightness, int contrast, int hue,
                            int saturation) {
    if (!display) return;
    Guard::reported([&] {
        display->setMouseEnabled(enabled);
        // Turning off a container's own mouse input does not reach its children, so they are
        // switched separately.
        if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(display)) {
            container->setMouseChildren(enabled);
        }
        // The colour filter marks the disabled state, so enabling clears it.
        addAdjustColorFilter(display, !enabled, brightness, contrast, hue, saturation);
    });
}

// Builds one matrix for each adjustment and multiplies them into the 4 x 5 form that the filter
// takes. Values out of range are clamped: hue to 180 either way, the others to 100. Zero for all
// four gives the identity.
std::array<double, 20> UIUtils::adjustColorMatrix(int brightness, int contrast, int hue, int saturation) {
    auto clampTo = [](int v, int limit) { return static_cast<double>(std::clamp(v, -limit, limit)); };
    double b = clampTo(brightness, 100) * 2.55;
    double c = clampTo(contrast, 100) / 100.0;
    double h = clampTo(hue, 180) * std::numbers::pi / 180.0;
    double s = 1 + clampTo(saturation, 100) / 100.0;

    M5 bright = identity5();
    for (int i = 0; i < 3; ++i)
        bright[i][4] = b;

    M5 contr = identity5();
    // Contrast runs from 0 times at -100 to 4 times at 100. The offset keeps the middle grey in
    // place: at 50 the scale is 2.5 and the offset -192, so 128 becomes 320 - 192 = 128.
    double scale = 1 + (c > 0 ? c * 3 : c);
    for (int i = 0; i < 3; ++i) {
        contr[i][i] = scale;
        contr[i][4] = 128 * (1 - scale);
    }

    M5 sat = identity5();
    // At -100 s is 0 and all three rows hold just the weights, which gives grey; at 100 s is 2.
    // Each row adds up to 1.
    double sr = (1 - s) * kLumR, sg = (1 - s) * kLumG, sb = (1 - s) * kLumB;
    sat[0] = {sr + s, sg, sb, 0, 0};
    sat[1] = {sr, sg + s, sb, 0, 0};
    sat[2] = {sr, sg, sb + s, 0, 0};

    M5 rot = identity5();
    // A hue of 0 gives a cosine of 1 and a sine of 0, which turns the rows below into the
    // identity.
    double cs = std::cos(h), sn = std::sin(h);
    constexpr double lr = 0.213, lg = 0.715, lb = 0.072;
    rot[0] = {lr + cs * (1 - lr) + sn * -lr, lg + cs * -lg + sn * -lg, lb + cs * -lb + sn * (1 - lb), 0, 0};
    rot[1] = {lr + cs * -lr + sn * 0.143, lg + cs * (1 - lg) + sn * 0.140, lb + cs * -lb + sn * -0.283, 0, 0};
    rot[2] = {lr + cs * -lr + sn * -(1 - lr), lg + cs * -lg + sn * lg, lb + cs * (1 - lb) + sn * lb, 0, 0};

    // Matrix products apply from the right: hue first, then saturation, contrast and brightness.
    // Another order gives other colours.
    M5 all = multiply(multiply(multiply(bright, contr), sat), rot);
    std::array<double, 20> out{};
    // The fifth row is always 0, 0, 0, 0, 1 and is left out. Tiny rounding remains of the products
    // become exact zeros.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j)
            out[static_cast<std::size_t>(i * 5 + j)] = std::abs(all[i][j]) < 1e-12 ? 0 : all[i][j];
    return out;
}

void UIUtils::addAdjustColorFilter(const DisplayPtr& display, bool add, int brightness, int contrast, int hue,
                                   int saturation) {
    if (!display) return;
    Guard::reported([&] {
        if (add) {
            // Sets the whole filter list, so filters that the display had before are replaced; the
            // other branch clears them all.
            display->setFilters(
                {std::make_shared<ColorMatrixFilter>(adjustColorMatrix(brightness, contrast, hue, saturation))});
        } else {
            display->setFilters({});
        }
    });
}

void UIUtils::addFlyingText(const std::string& msg, std::optional<Point> pos, double time, const std::string& font,
                            std::uint32_t color, int size, std::optional<TextFormat> textFormat, double scl) {
    Guard::reported([&] {
        auto field = fontFunction() ? fontFunction()(font) : std::make_shared<TextField>();
        // A font function may return no field, and then no text is shown.
        if (!field) return;
        TextFormat format = textFormat.value_or(field->defaultTextFormat());
        // A given format is used as it is, so color, size and the scaling of the size apply only
        // without one.
        if (!textFormat) {
            format.size = size * scl;
            format.color = color;
        }
        field->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 3 * scl, 3 * scl, 10 * scl, 2)});
        field->setAutoSize(TextFieldAutoSize::Left);
        // The default format applies to text set afterwards, so it must come before setText; the
        // field's size is read only after both.
        field->setDefaultTextFormat(format);
        field->setText(msg);
        // Rounded up so that no edge is cut off, and at least 1 because a bitmap cannot have an
        // empty side.
        int w = std::max(1, static_cast<int>(std::ceil(field->width())));
        int h = std::max(1, static_cast<int>(std::ceil(field->height())));
        auto pixels = std::make_shared<BitmapData>(w, h, true, 0);
        pixels->draw(*field);

        auto env = GameEnvironment::current();
        auto viewport = env ? env->getNative<ViewPort>(GameEnvironment::KEY_VIEWPORT) : nullptr;
        if (!viewport) return;
        auto layer = viewport->tooltipContainer();
        // A given position is in global coordinates and is converted to the layer's; without one
        // the text starts at the mouse.
        Point anchor = pos ? layer->globalToLocal(*pos) : Point{layer->mouseX(), layer->mouseY()};
        auto bitmap = std::make_shared<Bitmap>(pixels, true);
        bitmap->setX(anchor.x - halvedAsInteger(bitmap->width()));
        bitmap->setY(anchor.y - 15 * scl);
        layer->addChild(bitmap);
        Value vars = Value::object();
        // The text starts 15 units above the anchor and rises to 100 above it, both times scl,
        // while it fades to 0.3.
        vars.set("y", anchor.y - 100 * scl);
        vars.set("alpha", 0.3);
        // The callback does not keep the bitmap alive; if it is already gone, removeChild gets
        // null and does nothing.
        std::weak_ptr<Bitmap> weak = bitmap;
        vars.set("onComplete", Value::function(platform::Callback([weak] { UIUtils::removeChild(weak.lock()); })));
        platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(bitmap), time, vars);
    });
}

// Mixes the colours channel by channel and the strengths in a line, then expresses the result as a
// tint. From black at 0 to 0xFF0000 at 1 with a ratio of 0.5, red is 127 and the multiplier 0.5,
// so the tint keeps half of the original and adds 63.5 red.
ColorTransform UIUtils::interpolateColor(std::uint32_t fromColour, double fromMultiplier, std::uint32_t toColour,
                                         double toMultiplier, double ratio) {
    std::uint32_t colour = 0;
    for (int shift : {16, 8, 0}) {
        double from = (fromColour >> shift) & 0xFF, to = (toColour >> shift) & 0xFF;
        // The clamp keeps a ratio outside 0 to 1 from spilling one channel into the next.
        double channel = std::clamp(from + std::floor(ratio * (to - from)), 0.0, 255.0);
        colour |= static_cast<std::uint32_t>(channel) << shift;
    }
    double multiplier = fromMultiplier + ratio * (toMultiplier - fromMultiplier);
    ColorTransform tint;
    tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = 1 - multiplier;
    tint.redOffset = ((colour >> 16) & 0xFF) * multiplier;
    tint.greenOffset = ((colour >> 8) & 0xFF) * multiplier;
    tint.blueOffset = (colour & 0xFF) * multiplier;
    return tint;
}

// Drops the fraction and then halves downwards: 3.9 gives 1 and -3 gives -2. NaN and infinities
// give 0, since converting them to int is undefined.
int UIUtils::halvedAsInteger(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::trunc(value)) >> 1;
}

void UIUtils::addAndAligh(const DisplayPtr& display, const std::shared_ptr<DisplayObjectContainer>& parent,
                          int maxWidth, int maxHeight, bool removeChildren) {
    if (!display) return;
    Guard::reported([&] {
        // A limit of -1 means none, and scaling needs both limits. A display that already fits is
        // not enlarged.
        if (maxWidth > -1 && maxHeight > -1 && (display->width() > maxWidth || display->height() > maxHeight)) {
            scaleDisplayObjectWithAspRatio(display, maxWidth, maxHeight);
        }
        if (!parent) return;
        if (removeChildren) UIUtils::removeChildren(parent);
        parent->addChild(display);
        // Measured after scaling and adding, in the parent's space. Subtracting the bounds' corner
        // cancels an origin that is not at the top left. With limits of -1 a display 99 wide gets
        // its left edge at -50, which centres it on the parent's origin.
        Rectangle b = display->getBounds(parent.get());
        display->setX(display->x() - b.x + halvedAsInteger(maxWidth - b.width));
        display->setY(display->y() - b.y + halvedAsInteger(maxHeight - b.height));
    });
}

bool UIUtils::removeChild(const DisplayPtr& child, bool setToNull) {
    // A child without a parent gives false, and then its pixels are kept even with setToNull.
    if (!child || !child->parent()) return false;
    return Guard::reported([&] {
        child->parent()->removeChild(child);
        if (setToNull) {
            // Only this holder lets go: pixels another bitmap or a cache still holds stay.
            if (auto bitmap = std::dynamic_pointer_cast<Bitmap>(child); bitmap && bitmap->bitmapData()) {
                bitmap->setBitmapData(nullptr);
            }
        }
    });
}

bool UIUtils::removeChildren(const std::shared_ptr<DisplayObjectContainer>& parent, bool setToNull) {
    if (!parent) return false;
    return Guard::reported([&] {
        // Bounded, so that a listener that puts children back cannot keep the loop going.
        for (std::size_t tries = parent->numChildren(); tries > 0 && parent->numChildren() > 0; --tries) {
            // The next child moves to index 0 after each removal. A removal that fails ends the
            // loop, as the same child would come up again.
            if (!removeChild(parent->getChildAt(0), setToNull)) break;
        }
    });
}

bool UIUtils::cleanUpDisplay(const std::shared_ptr<DisplayObjectContainer>& container, bool setToNull) {
    if (!container) return false;
    // The results of the two calls are not passed on, so a container without a parent still gives
    // true once it is emptied.
    return Guard::reported([&] {
        removeChildren(container, setToNull);
        removeChild(container, setToNull);
    });
}

void UIUtils::alignDisplay(const DisplayPtr& display, const Rectangle& rect, const DisplayObject* boundsSpace,
                           bool alignX, bool alignY) {
    if (!display) return;
    // Without a bounds space the display's own coordinates are used. For a rect 100 wide at 0 and
    // bounds 40 wide at 10, x grows by -10 + 30 = 20, which puts the left edge at 30 with equal
    // room on both sides.
    Rectangle b = display->getBounds(boundsSpace ? boundsSpace : display.get());
    if (alignX) display->setX(display->x() + rect.x - b.x + halvedAsInteger(rect.width - b.width));
    if (alignY) display->setY(display->y() + rect.y - b.y + halvedAsInteger(rect.height - b.height));
}

void UIUtils::setPosFromChild(const DisplayPtr& target, const DisplayPtr& child) {
    if (!target || !child) return;
    // The child's position is handed over to the target before it is reset to the origin, so the
    // order of these lines matters.
    target->setX(child->x());
    target->setY(child->y());
    child->setX(0);
    child->setY(0);
}

}  // namespace core

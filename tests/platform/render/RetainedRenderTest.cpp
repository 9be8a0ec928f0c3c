/*
 * Draws small display trees with a long-lived `FrameRenderer`, changes them between frames, and
 * compares the kept frame pixel by pixel with one that a new renderer paints from nothing.
 * `compare` and `fullRepaint` are the pair most tests lean on: the scene is changed, `renderFrame`
 * is called on the old renderer, and the reference is made afterwards from the same stage. Further
 * checks read what the renderer reports about its last frame, such as the rectangles repainted,
 * the rasters drawn or the bytes cached, so they must come before its next `renderFrame`. A
 * difference of 0 is asked where both sides draw object by object, and a small tolerance where a
 * container may be shown from one raster. `RandomScene` supplies long random histories, while the
 * later tests build the smallest scene for one behaviour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Stage.h"
#include "platform/render/Compositor.h"
#include "platform/render/FrameCheck.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/SettledContainers.h"

using namespace platform::display;
using platform::render::FrameRenderer;
using platform::render::IntRect;

namespace {

// Coordinates throughout are chosen to fit this size, for instance a backdrop that fills the stage
// and an object grid that stays inside it. Changing it means working out again the positions and
// area bounds in the tests below.
constexpr int W = 320, H = 240;

// The largest difference of any channel between two frames, and where it is.
struct Difference {
    // The defaults describe two equal frames: no difference, and a position of -1,-1 that no pixel
    // can have. A test may therefore print the position without first asking whether there was a
    // difference.
    int most = 0, x = -1, y = -1;
};

// Both frames must have the same size, since the width and height of `a` bound the walk through
// both. The result holds the first pixel, row by row, that reaches the greatest difference,
// because a later one replaces it only when strictly larger.
Difference compare(const BitmapData& a, const BitmapData& b) {
    Difference d;
    cairo_surface_t* sa = a.surface();
    cairo_surface_t* sb = b.surface();
    // Cairo may hold drawing back, so both surfaces are flushed before their bytes are read
    // directly. Without this the row comparison below could look at pixels that are not up to
    // date.
    cairo_surface_flush(sa);
    cairo_surface_flush(sb);
    const unsigned char* pa = cairo_image_surface_get_data(sa);
    const unsigned char* pb = cairo_image_surface_get_data(sb);
    const int strideA = cairo_image_surface_get_stride(sa), strideB = cairo_image_surface_get_stride(sb);
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const std::uint32_t*>(pa + std::size_t(y) * strideA);
        const auto* rowB = reinterpret_cast<const std::uint32_t*>(pb + std::size_t(y) * strideB);
        // Equal rows are passed over with one comparison, which keeps the usual case of matching
        // frames cheap enough to run after each frame. It covers width times 4 bytes and not the
        // stride, so padding at a row's end cannot count as a difference.
        if (std::memcmp(rowA, rowB, std::size_t(a.width()) * 4) == 0) continue;
        for (int x = 0; x < a.width(); ++x) {
            std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            for (int s = 0; s < 32; s += 8) {
                // Channels are taken out one at a time and widened to int before subtracting, so
                // the result can be negative without wrapping. For 0xFF204060 against 0xFF204360
                // the shift by 8 gives 0x40 and 0x43, a delta of 3, while the other three channels
                // give 0.
                int delta = std::abs(int((p >> s) & 0xFF) - int((q >> s) & 0xFF));
                if (delta > d.most) d = {delta, x, y};
            }
        }
    }
    // Still at its defaults when no row differed.
    return d;
}

// The frame a renderer that has never drawn anything makes of the scene.
BitmapDataPtr fullRepaint(const Stage& stage, const platform::gpu::Stage* gpu) {
    // One thread and no kept state make this the plain reference: nothing has had time to settle,
    // so containers are drawn child by child. That is why tests with settled translucent
    // containers allow a few levels against it. The scale of the image is that of the stage, not
    // of the constants above, so larger stages work too.
    FrameRenderer fresh(stage.stageWidth(), stage.stageHeight(), 1);
    fresh.renderFrame(stage, gpu, true);
    return fresh.frame();
}

// A scene with something of every kind the renderer treats apart, changed at random.
class RandomScene {
public:
    // The backdrop, the masked panel, the clip and the button are held by strong members and are
    // not entered in the lists that random changes draw from. They can thus be neither removed nor
    // moved at random, and the changes aimed at them need no null check.
    explicit RandomScene(unsigned seed) : rng_(seed) {
        stage->setColor(0xF0F0F0);
        backdrop_ = std::make_shared<BitmapData>(W, H, false, 0xFF204060);
        backdrop_->fillRect({0, 120, W, 40}, 0xFF305070);
        stage->addChild(std::make_shared<Bitmap>(backdrop_));
        shared_ = std::make_shared<BitmapData>(24, 24, true, 0x80FF8000);
        // An opaque square inside a translucent border gives each bitmap showing these pixels both
        // kinds of blending. The pixels are shared on purpose: one write to them has to reach all
        // the bitmaps made from them.
        shared_->fillRect({6, 6, 12, 12}, 0xFF00FF00);

        // A panel whose lines scroll under a rectangular mask.
        scroller_ = std::make_shared<Sprite>();
        for (int i = 0; i < 8; ++i) {
            auto line = std::make_shared<TextField>();
            line->setAutoSize(TextFieldAutoSize::Left);
            line->setText("line " + std::to_string(i));
            line->setY(i * 18);
            scroller_->addChild(line);
        }
        scroller_->setX(220);
        scroller_->setY(20);
        auto window = std::make_shared<Shape>();
        window->graphics().beginFill(0);
        window->graphics().drawRect(220, 20, 90, 80);
        stage->addChild(window);
        stage->addChild(scroller_);
        scroller_->setMask(window);

        clip_ = std::make_shared<MovieClip>();
        // The kind is the frame number modulo 3, so frame 1 shows a translucent circle, frame 2 a
        // gradient and frame 3 a plain outlined rectangle. Stepping the clip therefore changes the
        // shape and the way it is drawn, not just a colour.
        clip_->setTotalFrames(3);
        for (int f = 1; f <= 3; ++f)
            clip_->setFrameObjects(f, {shape(f % 3, 0x3050A0 * f)});
        clip_->stop();
        clip_->setX(40);
        clip_->setY(170);
        stage->addChild(clip_);

        auto up = shape(0, 0x22AA22), over = shape(1, 0xAA2222);
        button_ = std::make_shared<SimpleButton>(up, over, over, up);
        button_->setX(150);
        button_->setY(180);
        stage->addChild(button_);

        // Done last, after the fixed objects, so that the first random change already has
        // something to work on. Each call may also nest the new object in a sprite made by an
        // earlier call.
        for (int i = 0; i < 6; ++i)
            add();
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(W, H);

    // One random change; returns what it did, for failure messages.
    std::string change() {
        // The draw below runs from 0 to 17, with 17 falling to the default. A change that finds no
        // fitting target returns "none" and leaves the scene alone, so a caller cannot take it
        // that the next frame has anything to draw.
        auto all = objects();
        switch (pick(18)) {
            case 0:
                return add();
            case 1: {
                auto o = any(all);
                // The object is held by `o` until the return. After that the lists of this class
                // have only weak references to it, so removing can also destroy it, and with it a
                // sprite's children. The renderer then has to cope with objects that are gone, not
                // merely detached.
                if (!o || !o->parent()) return "none";
                o->parent()->removeChild(o);
                return "remove";
            }
            case 2: {
                auto o = any(all);
                if (!o) return "none";
                // Whole steps from -20 to 20 across and -15 to 15 down leave the sub-pixel offset
                // as it was, so a raster already drawn can serve at the new place. The next case
                // moves by sevenths of a pixel to get at the opposite situation.
                o->setX(o->x() + pick(41) - 20);
                o->setY(o->y() + pick(31) - 15);
                return "move";
            }
            case 3: {
                auto o = any(all);
                if (!o) return "none";
                // The step runs from -50/7 to 49/7, about -7.14 to 7. A draw of 57 gives exactly
                // 1, but most draws leave the object between pixels, where its edges have to be
                // drawn afresh.
                o->setX(o->x() + (pick(100) - 50) / 7.0);
                return "move by a fraction";
            }
            case 4: {
                auto o = any(all);
                if (!o) return "none";
                // Gives 0, 0.25, 0.5, 0.75 or 1. Both ends matter: at 0 the object shows nothing
                // while it stays in the tree, and at 1 it returns to plain drawing.
                o->setAlpha(pick(5) / 4.0);
                return "alpha";
            }
            case 5: {
                auto t = any(texts_);
                if (!t) return "none";
                t->setText(pick(2) ? "Bingo " + std::to_string(pick(100)) : "B");
                return "text";
            }
            case 6: {
                auto o = any(containers_);
                auto m = any(all);
                // An object is not made its own mask, and the mask must still be in the tree.
                // Other combinations are let through: the mask may be a child of the container it
                // masks, or already serve another container.
                if (!o || !m || m == o || !m->parent()) return "none";
                if (pick(3) == 0) {
                    o->setMask(nullptr);
                    return "unmask";
                }
                o->setMask(m);
                return "mask";
            }
            case 7: {
                auto o = any(all);
                if (!o) return "none";
                // Each choice replaces the whole filter list, so an object carries at most one
                // filter from here, and 0 takes it away. Choices 3 and 4 work inwards from the
                // edge, which makes the result depend on the object's whole outline and not just
                // on what lies near a change.
                switch (pick(7)) {
                    case 0:
                        o->setFilters({});
                        break;
                    case 1:
                        o->setFilters({std::make_shared<GlowFilter>(0xFF00FF, 1, 8, 8, 2)});
                        break;
                    case 2:
                        o->setFilters({std::make_shared<BlurFilter>(6, 6, 2)});
                        break;
                    case 3:
                        o->setFilters({std::make_shared<GlowFilter>(0x00FFFF, 1, 10, 10, 2, 2, true)});
                        break;
                    case 4:
                        o->setFilters({std::make_shared<DropShadowFilter>(4, 90, 0x000000, 0.8, 6, 6, 1, 1, true)});
                        break;
                    case 5: {
                        // Four rows of five values, one row for each output channel. The loop
                        // gives red, green and blue the same weights, so full green 255 comes out
                        // as about 150 in all three. Index 18 is alpha's weight for alpha (row 3,
                        // column 3); left at 0 it would make the object vanish.
                        ColorMatrixFilter::Values grey{};
                        for (int row = 0; row < 3; ++row)
                            grey[row * 5] = 0.3, grey[row * 5 + 1] = 0.59, grey[row * 5 + 2] = 0.11;
                        grey[18] = 1;
                        o->setFilters({std::make_shared<ColorMatrixFilter>(grey)});
                        break;
                    }
                    default:
                        o->setFilters({std::make_shared<DropShadowFilter>(5, 45, 0x000000, 0.7, 4, 4)});
                        break;
                }
                return "filters";
            }
            case 8: {
                auto o = any(all);
                if (!o) return "none";
                // Either one flat colour replaces the object's own or its red is halved. The
                // transform is built new each time, so it replaces the earlier one and repeated
                // halving does not add up to black.
                ColorTransform ct;
                if (pick(2))
                    ct.setColor(0x40C0FF);
                else
                    ct.redMultiplier = 0.5;
                o->setColorTransform(ct);
                return "colour";
            }
            case 9:
                clip_->gotoAndStop(pick(3) + 1);
                return "frame";
            case 10:
                // The panel's y lands between 20 and -59. At -59 the window, from 20 to 100, shows
                // the panel's own rows 79 to 159, so the last line at 126 comes into view.
                scroller_->setY(20 - pick(80));
                return "scroll";
            case 11: {
                auto o = any(all);
                if (!o) return "none";
                // Hiding leaves the object on the stage, so it can be drawn from the lists again
                // and shown by a later change.
                o->setVisible(!o->visible());
                return "visibility";
            }
            case 12: {
                auto c = any(containers_);
                // A sprite from `add` starts with one child, so it qualifies only once another
                // object has been put into it. The lowest child goes to the top, which changes
                // what covers what while no child moves.
                if (!c || c->numChildren() < 2) return "none";
                c->setChildIndex(c->getChildAt(0), c->numChildren() - 1);
                return "reorder";
            }
            case 13: {
                auto c = any(containers_);
                if (!c) return "none";
                c->setCacheAsBitmap(!c->cacheAsBitmap());
                return "cacheAsBitmap";
            }
            case 14:
                // Corners are drawn from 0 to 19 and the square is 4 wide, so it ends at 23 at
                // most and stays within the 24 pixels. Nothing in the display tree is touched: the
                // renderer has to notice the new pixels through the bitmap data itself.
                shared_->fillRect({double(pick(20)), double(pick(20)), 4, 4}, 0xFF000000 | pick(0xFFFFFF));
                return "bitmap pixels";
            case 15: {
                auto o = any(all);
                if (!o) return "none";
                // These are set, not added up: an angle from 0 to 90 in steps of 15 and a
                // horizontal scale of 0.5 to 1.25. With only one axis scaled, a circle turns into
                // an ellipse and its raster cannot be reused.
                o->setRotation(pick(7) * 15.0);
                o->setScaleX(0.5 + pick(4) * 0.25);
                return "rotate and scale";
            }
            case 16: {
                auto s = any(sprites_);
                if (!s) return "none";
                // There is no `clear` first, so circles pile up on the sprite's rectangle and its
                // bounds may grow. A radius of 5 to 14 can reach past the left and top edges of
                // the sprite.
                s->graphics().beginFill(pick(0xFFFFFF), 0.8);
                s->graphics().drawCircle(pick(30), pick(30), 5 + pick(10));
                return "graphics";
            }
            default:
                stage->handleMouseMove(button_->x() + 5, button_->y() + 5);
                stage->handleMouseMove(pick(2) ? 0 : button_->x() + 5, 0);
                return "button state";
        }
    }

private:
    // Returns 0 to n - 1, so `n` must be greater than 0. The generator's sequence for a seed is
    // fixed by the standard, and the plain remainder adds no state of its own, so a failing seed
    // can be run again.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    // Chooses among the entries that are still alive and on a stage, and returns null when there
    // are none, before `pick` could be called with 0. The result is a strong pointer, so the
    // object survives until the caller is done with it, even when it is taken out of its parent.
    template <class T>
    std::shared_ptr<T> any(const std::vector<std::weak_ptr<T>>& list) {
        std::vector<std::shared_ptr<T>> alive;
        for (const auto& w : list)
            if (auto s = w.lock(); s && s->stage()) alive.push_back(s);
        return alive.empty() ? nullptr : alive[pick(static_cast<int>(alive.size()))];
    }

    // Hands out a copy, so a change that adds an object does not disturb the list its caller is
    // choosing from. Entries of destroyed objects stay in it and are skipped in `any`.
    std::vector<std::weak_ptr<DisplayObject>> objects() {
        std::vector<std::weak_ptr<DisplayObject>> out(all_.begin(), all_.end());
        return out;
    }

    std::shared_ptr<Shape> shape(int kind, std::uint32_t colour) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        if (kind == 2) {
            g.beginGradientFill(GradientType::Linear, {colour, 0xFFFFFF}, {1, 0.5}, {0, 255},
                                Matrix::gradientBox(40, 30));
        } else {
            g.lineStyle(kind == 1 ? 0 : 2, 0x000000);
            g.beginFill(colour, kind == 1 ? 0.7 : 1.0);
        }
        if (kind == 1)
            g.drawCircle(15, 15, 15);
        else
            g.drawRoundRect(0, 0, 40, 30, kind * 8);
        return s;
    }

    // Makes one of four kinds of object, with the sprite coming with a child of its own, and
    // registers it in the lists that fit its type before it is placed. The lists hold weak
    // references, so from the end of this call the tree is what keeps the object alive.
    std::string add() {
        DisplayObjectPtr o;
        switch (pick(4)) {
            case 0:
                o = shape(pick(3), pick(0xFFFFFF));
                break;
            case 1: {
                auto t = std::make_shared<TextField>();
                t->setAutoSize(TextFieldAutoSize::Left);
                t->setDefaultTextFormat(TextFormat("DejaVu Sans", 10.0 + pick(10), pick(0xFFFFFF), pick(2) == 1));
                t->setText("Ball " + std::to_string(pick(75) + 1));
                texts_.push_back(t);
                o = t;
                break;
            }
            case 2:
                // Uses the common pixels, with the second argument on for half of the bitmaps.
                o = std::make_shared<Bitmap>(shared_, pick(2) == 1);
                break;
            default: {
                auto s = std::make_shared<Sprite>();
                s->graphics().beginFill(pick(0xFFFFFF));
                s->graphics().drawRect(0, 0, 30 + pick(30), 20 + pick(30));
                s->addChild(shape(pick(3), pick(0xFFFFFF)));
                sprites_.push_back(s);
                containers_.push_back(s);
                o = s;
                break;
            }
        }
        // Up to 279 across and 199 down. The place is relative to the parent, so an object nested
        // in a sprite may end up partly or wholly off the stage, which the repaint has to clip.
        o->setX(pick(W - 40));
        o->setY(pick(H - 40));
        // A new sprite is already in this list, but it has no stage yet, so `any` passes it over
        // and it cannot become its own parent. `parent` is kept until the end of the call because
        // `into` is a bare pointer into it.
        auto parent = any(containers_);
        DisplayObjectContainer* into = parent && pick(2) ? parent.get() : stage.get();
        into->addChild(o);
        all_.push_back(o);
        return "add";
    }

    std::mt19937 rng_;
    BitmapDataPtr backdrop_, shared_;
    std::shared_ptr<Sprite> scroller_;
    std::shared_ptr<MovieClip> clip_;
    std::shared_ptr<SimpleButton> button_;
    // Weak lists of what `add` has made. Dead entries are not pruned, which costs little for the
    // few dozen changes of one seed.
    std::vector<std::weak_ptr<DisplayObject>> all_;
    std::vector<std::weak_ptr<TextField>> texts_;
    std::vector<std::weak_ptr<Sprite>> sprites_;
    std::vector<std::weak_ptr<DisplayObjectContainer>> containers_;
};

}  // namespace

// Every frame drawn retained, only where something changed and from kept rasters, matches the
// frame a fresh renderer paints whole; on one thread and in parallel bands.
// Sixty seeds of forty frames each; RETAINED_RENDER_SEEDS sets another count, for a wider sweep in
// an optimised build (a thousand seeds passed when this was written).
TEST(RetainedRender, RandomChangesDrawTheSameAsAFullRepaint) {
    // Text that holds no number is read as 0 seeds, and the loop then has nothing to run.
    const char* wanted = std::getenv("RETAINED_RENDER_SEEDS");
    const unsigned seeds = wanted ? static_cast<unsigned>(std::strtoul(wanted, nullptr, 10)) : 60;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        RandomScene scene(seed);
        // The thread count goes from 1 to 4 with the seed: seed 4 draws on one thread and seed 5
        // on two. The renderer lives for all forty frames, so an error in its kept state may show
        // up long after the change that caused it.
        FrameRenderer retained(W, H, 1 + static_cast<int>(seed % 4));
        std::string history;
        for (int frame = 0; frame < 40; ++frame) {
            // One to four changes fall between two frames. Seed 1 makes 4 at frame 0, since 7 % 4
            // is 3, and then 1 at frame 1, since 8 % 4 is 0. Several at once test how their
            // repaints combine.
            int changes = 1 + static_cast<int>(seed * 7 + frame) % 4;
            for (int i = 0; i < changes; ++i)
                history += scene.change() + ", ";
            history += "| ";
            // The return value is left unchecked, since the changes may all have been "none" or
            // cancelled out. In that case the old frame must still match the reference.
            retained.renderFrame(*scene.stage, nullptr);
            Difference d = compare(*retained.frame(), *fullRepaint(*scene.stage, nullptr));
            // Stops at the first differing frame, because later ones would mostly repeat the same
            // stale pixels. The history lists the changes in order with a bar after each frame, so
            // those behind the last but one bar are the likely cause.
            ASSERT_EQ(d.most, 0) << "seed " << seed << " frame " << frame << " at " << d.x << "," << d.y
                                 << " after: " << history;
        }
    }
}

// Changes that once left stale pixels behind, each in the smallest scene that shows it: the frame
// drawn retained after the change matches a full repaint.
TEST(RetainedRender, ChangesThatOnceLeftStalePixels) {
    // A common stock of objects for the cases below. Only the stage exists as a tree at first; a
    // case's set-up attaches what it needs, and the rest stays unattached and unseen.
    struct Scene {
        std::shared_ptr<Stage> stage = std::make_shared<Stage>(W, H);
        std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
        std::shared_ptr<Shape> disc = std::make_shared<Shape>();
        std::shared_ptr<Shape> spot = std::make_shared<Shape>();
    };
    // `setUp` builds the scene of the first frame, and `change` is what happens before the second.
    struct Case {
        const char* what;
        std::function<void(Scene&)> setUp, change;
    };
    auto translucent = [](Scene& s) {
        // Translucent overlapping parts round differently when drawn as one raster.
        for (int i = 0; i < 3; ++i) {
            // The centres are 18 apart with a radius of 26, so even the first and third circles
            // overlap, and the middle holds three layers blended over each other.
            auto part = std::make_shared<Shape>();
            part->graphics().beginFill(0x2080F0 + i * 0x300000, 0.55);
            part->graphics().drawCircle(30 + i * 18, 30, 26);
            s.panel->addChild(part);
        }
        s.panel->setX(60);
        s.panel->setY(50);
        s.stage->addChild(s.panel);
    };
    auto strip = [](Scene& s) {
        // Tiles running behind a round window that stands still, as a reel spins.
        for (int i = 0; i < 6; ++i) {
            auto tile = std::make_shared<Shape>();
            tile->graphics().beginFill(0x3060C0 + i * 0x200000);
            tile->graphics().drawRoundRect(0, i * 40, 80, 36, 12);
            s.panel->addChild(tile);
        }
        // The quarter and half pixel offsets put the tiles' edges between pixels while the
        // window's stay on whole ones. Moving to -47.75 changes the fraction as well as the place,
        // so the tiles' rasters cannot simply be shifted.
        s.panel->setX(40.25);
        s.panel->setY(-30.5);
        s.disc->graphics().beginFill(0xFFFFFF);
        s.disc->graphics().drawRoundRect(30, 40, 100, 70, 24);
        s.stage->addChild(s.disc);
        s.stage->addChild(s.panel);
        s.panel->setMask(s.disc);
    };
    const Case cases[] = {
        {"a strip moves behind its round window", strip, [](Scene& s) { s.panel->setY(-47.75); }},
        {"the round window of a moving strip changes its shape", strip,
         [](Scene& s) {
             // The strip moves and the window's drawing is replaced in one step, so both the
             // masked picture and the mask are new in the same frame.
             s.panel->setY(-47.75);
             s.disc->graphics().clear();
             s.disc->graphics().beginFill(0xFFFFFF);
             s.disc->graphics().drawCircle(80, 75, 40);
         }},
        {"the round window of a strip moves by whole pixels", strip, [](Scene& s) { s.disc->setX(12); }},
        {"cacheAsBitmap switched on", translucent, [](Scene& s) { s.panel->setCacheAsBitmap(true); }},
        {"cacheAsBitmap switched off",
         [&](Scene& s) {
             translucent(s);
             s.panel->setCacheAsBitmap(true);
         },
         [](Scene& s) { s.panel->setCacheAsBitmap(false); }},
        {"the object a shape masks is removed and freed",
         [](Scene& s) {
             // The disc covers 210 to 270 across and the masked square ends at 140, so the two do
             // not meet while the disc serves as a mask. What the second frame has to get right is
             // the disc's own area, far from the object being removed.
             s.disc->graphics().beginFill(0x00C000);
             s.disc->graphics().drawCircle(40, 40, 30);
             s.disc->setX(200);
             s.disc->setY(120);
             s.stage->addChild(s.disc);
             s.spot->graphics().beginFill(0xC00000);
             s.spot->graphics().drawRect(0, 0, 120, 120);
             s.spot->setX(20);
             s.spot->setY(20);
             s.spot->setMask(s.disc);
             s.stage->addChild(s.spot);
         },
         [](Scene& s) {
             // Both lines are needed: the first drops the stage's reference, the second the
             // scene's. The square is then destroyed before the next frame, and the disc is left
             // without the object it masked.
             s.stage->removeChild(s.spot);
             s.spot.reset();
         }},
        {"a part added grows a container with an inner glow",
         [](Scene& s) {
             s.disc->graphics().beginFill(0x2040A0);
             s.disc->graphics().drawRect(0, 0, 60, 40);
             s.panel->addChild(s.disc);
             s.panel->setFilters({std::make_shared<GlowFilter>(0x00FFFF, 1, 10, 10, 2, 2, true)});
             s.panel->setX(50);
             s.panel->setY(50);
             s.stage->addChild(s.panel);
         },
         [](Scene& s) {
             // The new part lies well away from the first, so the container grows from 60 by 40 to
             // 160 by 130. The inner glow belongs to the container as a whole, so its picture has
             // to be made for the larger bounds.
             s.spot->graphics().beginFill(0x2040A0);
             s.spot->graphics().drawRect(0, 0, 10, 10);
             s.spot->setX(150);
             s.spot->setY(120);
             s.panel->addChild(s.spot);
         }},
        {"a part moves inside a container with an inner shadow",
         [](Scene& s) {
             auto back = std::make_shared<Shape>();
             back->graphics().beginFill(0x40A0F0);
             back->graphics().drawRoundRect(0, 0, 160, 100, 20);
             s.panel->addChild(back);
             // A small white dot in the middle of a large body. It later moves by 3 pixels, less
             // than its own width, so old and new place overlap and the shadow inside the
             // container has to follow.
             s.disc->graphics().beginFill(0xFFFFFF);
             s.disc->graphics().drawCircle(0, 0, 4);
             s.disc->setX(80);
             s.disc->setY(50);
             s.panel->addChild(s.disc);
             s.panel->setFilters({std::make_shared<DropShadowFilter>(6, 45, 0x000000, 1, 12, 12, 2, 2, true)});
             s.panel->setX(40);
             s.panel->setY(40);
             s.stage->addChild(s.panel);
         },
         [](Scene& s) { s.disc->setY(53); }},
    };
    // A new scene and renderer for each case, so that no raster or repaint left from one can hide
    // an error in the next. The first frame fills the renderer's kept state; without it the second
    // would be a whole repaint and test nothing.
    for (const Case& c : cases) {
        Scene scene;
        c.setUp(scene);
        FrameRenderer renderer(W, H, 1);
        renderer.renderFrame(*scene.stage, nullptr);
        c.change(scene);
        // Being drawn at all is part of the check: a change the renderer did not notice would
        // leave the old frame and return false.
        EXPECT_TRUE(renderer.renderFrame(*scene.stage, nullptr)) << c.what;
        Difference d = compare(*renderer.frame(), *fullRepaint(*scene.stage, nullptr));
        EXPECT_EQ(d.most, 0) << c.what << " at " << d.x << "," << d.y;
    }
}

TEST(RetainedRender, RepaintsOnlyWhatChangedAndSkipsUnchangedFrames) {
    auto stage = std::make_shared<Stage>(W, H);
    auto moving = std::make_shared<Shape>();
    moving->graphics().beginFill(0xFF0000);
    moving->graphics().drawRect(0, 0, 20, 20);
    moving->setX(10);
    moving->setY(10);
    stage->addChild(moving);
    // The inner square is at 190 to 200 across and 100 to 110 down on the stage, far from the
    // moving one, so the repaint of one cannot be mistaken for that of the other.
    auto glowing = std::make_shared<Sprite>();
    auto inner = std::make_shared<Shape>();
    inner->graphics().beginFill(0x0000FF);
    inner->graphics().drawRect(0, 0, 10, 10);
    inner->setX(40);
    glowing->addChild(inner);
    glowing->setFilters({std::make_shared<GlowFilter>(0x00FF00, 1, 8, 8, 2)});
    glowing->setX(150);
    glowing->setY(100);
    stage->addChild(glowing);

    FrameRenderer renderer(W, H, 1);
    ASSERT_TRUE(renderer.renderFrame(*stage, nullptr));
    ASSERT_EQ(renderer.repainted().size(), 1u);
    EXPECT_EQ(renderer.repainted()[0], (IntRect{0, 0, W, H})) << "the first frame is whole";
    EXPECT_FALSE(renderer.renderFrame(*stage, nullptr)) << "nothing changed";

    moving->setX(100);
    ASSERT_TRUE(renderer.renderFrame(*stage, nullptr));
    std::int64_t area = 0;
    for (const IntRect& r : renderer.repainted())
        area += r.area();
    // The two places do not touch, so at least 2 * 400 = 800 pixels must be repainted. The upper
    // bound, 1152, leaves a margin of 2 pixels on each side of both squares.
    EXPECT_GE(area, 2 * 20 * 20) << "old and new place";
    EXPECT_LE(area, 2 * 24 * 24);
    // The first point lies in the square's new place, the second in the old one, which must show
    // the bare stage again.
    EXPECT_EQ(renderer.frame()->getPixel(110, 20), 0xFF0000u);
    EXPECT_EQ(renderer.frame()->getPixel(20, 20), stage->color());

    // A change inside a filtered container repaints it as far as the filter reaches, no further.
    inner->setY(20);
    ASSERT_TRUE(renderer.renderFrame(*stage, nullptr));
    IntRect bounds;
    for (const IntRect& r : renderer.repainted())
        bounds = bounds.unite(r);
    // The square went from rows 100 to 110 to rows 120 to 130, so the union of the repaints has to
    // span 30 rows. The bound on the width leaves 12 pixels on each side for the reach of the
    // glow, 34 in all.
    EXPECT_TRUE(bounds.contains({190, 100, 10, 30}))
        << bounds.x << "," << bounds.y << " " << bounds.w << "x" << bounds.h;
    EXPECT_LE(bounds.w, 10 + 2 * 12);
    EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0);
    // A drawn change must be used up by its frame. Were it still pending, an idle scene would be
    // repainted again and again.
    EXPECT_FALSE(renderer.renderFrame(*stage, nullptr));
}

// An animation's last frames often fade a flash out to nothing before taking it away: the
// drawing that shows no pixel is not repainted, neither when it comes nor when it goes, and
// still has its bounds for layout and hit tests.
TEST(RetainedRender, ADrawingThatShowsNothingIsNotRepaintedWhenItComesOrGoes) {
    // Each entry sets only the style, with an alpha of 0, and leaves the path to be added by the
    // test. The three differ in how that 0 comes about: in the stops of a gradient, in a solid
    // fill and in a line.
    const std::vector<std::pair<const char*, std::function<void(Graphics&)>>> clear = {
        {"a gradient faded out",
         [](Graphics& g) {
             g.beginGradientFill(GradientType::Radial, {0xFFFFFF, 0xFFF6E0}, {0, 0}, {0, 255});
         }},
        {"a solid fill faded out", [](Graphics& g) { g.beginFill(0xFFFFFF, 0); }},
        {"a line faded out", [](Graphics& g) { g.lineStyle(6, 0xFFFFFF, 0); }},
    };
    // For each style the test replaces a visible flash by one that shows nothing, then takes that
    // one away, and measures the repainted area both times.
    for (const auto& [what, style] : clear) {
        SCOPED_TRACE(what);
        auto stage = std::make_shared<Stage>(W, H);
        auto backdrop = std::make_shared<Shape>();
        backdrop->graphics().beginFill(0x335577);
        backdrop->graphics().drawRect(0, 0, W, H);
        stage->addChild(backdrop);
        auto flash = std::make_shared<Shape>();
        flash->graphics().beginGradientFill(GradientType::Radial, {0xFFFFFF, 0xFFF6E0}, {0.6, 0.2}, {0, 255});
        flash->graphics().drawRoundRect(20, 20, 200, 150, 28);
        stage->addChild(flash);
        auto star = std::make_shared<Shape>();
        star->graphics().beginFill(0xFFFFFF, 0.9);
        star->graphics().drawRect(0, 0, 10, 10);
        star->setX(240);
        star->setY(30);
        stage->addChild(star);
        FrameRenderer renderer(W, H, 1);
        renderer.renderFrame(*stage, nullptr);
        const auto repaintedArea = [&] {
            std::int64_t area = 0;
            for (const IntRect& r : renderer.repainted())
                area += r.area();
            return area;
        };

        // The flash's last frame: the same box, showing nothing, as a clip puts it in the old one's place.
        auto faded = std::make_shared<Shape>();
        // The style has to be set before the path, since a fill or line applies to what is drawn
        // after it.
        style(faded->graphics());
        faded->graphics().drawRoundRect(20, 20, 200, 150, 28);
        stage->removeChild(flash);
        // Index 1 is the place the flash had, above the backdrop and below the star. The star's
        // own order against its neighbours is thus unchanged.
        stage->addChildAt(faded, 1);
        ASSERT_TRUE(renderer.renderFrame(*stage, nullptr));
        // The old flash did show pixels, so its box of 200 by 150 must be repainted even though
        // its replacement draws nothing there.
        EXPECT_GE(repaintedArea(), 200 * 150) << "the flash that showed is repainted away";
        EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0);
        EXPECT_GE(faded->getBounds(stage.get()).width, 200) << "its bounds stay for layout";

        // The star moves in the same step so that there is something to draw. Its two places with
        // 2 pixels around them come to at most 392 pixels, while the removed drawing's box alone
        // would be 30,000.
        stage->removeChild(faded);
        star->setX(250);
        ASSERT_TRUE(renderer.renderFrame(*stage, nullptr));
        EXPECT_LE(repaintedArea(), 2 * 14 * 14) << "only the star is repainted";
        EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0);
    }
}

TEST(RetainedRender, GpuLayerRepaintsWhereItsImagesChanged) {
    auto stage = std::make_shared<Stage>(W, H);
    // The layer is half the stage's size and shown in a view port of the full size, so its units
    // are two pixels wide. A 40 by 30 image covers 80 by 60 pixels, and the one at x 80 starts at
    // pixel 160.
    auto gpu = std::make_shared<platform::gpu::Stage>(W / 2, H / 2);
    gpu->setViewPort({0, 0, W, H});
    BitmapData tile(40, 30, false, 0xFF0000FF);
    BitmapData other(40, 30, false, 0xFFFFFF00);
    auto a = std::make_shared<platform::gpu::Image>(platform::gpu::Texture::fromBitmapData(&tile));
    auto b = std::make_shared<platform::gpu::Image>(platform::gpu::Texture::fromBitmapData(&tile));
    b->setX(80);
    gpu->addChild(a);
    gpu->addChild(b);
    auto cover = std::make_shared<Shape>();
    // A half transparent cover over the first image, so a change in that image has to be seen
    // through an object of the display tree that did not change itself.
    cover->graphics().beginFill(0x00FF00, 0.5);
    cover->graphics().drawRect(0, 0, 100, 100);
    stage->addChild(cover);

    FrameRenderer renderer(W, H, 1);
    renderer.renderFrame(*stage, gpu.get());
    EXPECT_FALSE(renderer.renderFrame(*stage, gpu.get()));
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps run in order on one scene and one renderer, so each starts from what the last
    // left. The texture step changes pixels without touching an image's own properties, and the
    // view port step changes the scale of the whole layer at once.
    for (const Step& step : std::vector<Step>{{"move", [&] { a->setX(30); }},
                                              {"alpha", [&] { b->setAlpha(0.5); }},
                                              {"texture", [&] { b->texture()->base()->uploadBitmapData(other); }},
                                              {"remove", [&] { gpu->removeChild(a); }},
                                              {"viewport", [&] {
                                                   gpu->setViewPort({10, 0, W - 20, H});
                                               }}}) {
        step.change();
        EXPECT_TRUE(renderer.renderFrame(*stage, gpu.get())) << step.what;
        EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, gpu.get())).most, 0) << step.what;
    }
}

TEST(RetainedRender, CachesStayWithinTheirBoundAndDropOnChange) {
    auto stage = std::make_shared<Stage>(W, H);
    std::vector<std::shared_ptr<Shape>> shapes;
    for (int i = 0; i < 40; ++i) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0x100000 * (i % 15));
        s->graphics().drawCircle(20, 20, 20);
        s->setX(i * 7);
        s->setY(i * 5);
        stage->addChild(s);
        shapes.push_back(s);
    }
    // Far less than the scene asks for: a disc of 40 by 40 pixels at 4 bytes takes about 6,400
    // bytes, and forty of them some 256,000 against a budget of 65,536. The cache has to let
    // rasters go while it is still drawing with them.
    const std::size_t budget = 64 * 1024;
    FrameRenderer renderer(W, H, 1, budget);
    for (int frame = 0; frame < 5; ++frame) {
        // Another shape is redrawn in each frame, so its old raster no longer fits while the other
        // shapes could still use theirs. The forced whole frame then asks for all of the shapes at
        // once.
        shapes[frame]->graphics().drawCircle(10, 10, 5);
        renderer.renderFrame(*stage, nullptr, true);
        EXPECT_LE(renderer.cacheBytes(), budget) << "frame " << frame;
        EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0) << "frame " << frame;
    }
}

// Lines of a chat come and go: the rasters of those that are gone are let go within a few
// frames, not kept until they have idled for long; also when so many other objects went since
// that the serials of the lines are no longer listed.
TEST(RetainedRender, RastersOfObjectsGoneAreLetGoWithinAFewFrames) {
    for (const int othersGone : {0, 10000}) {
        auto stage = std::make_shared<Stage>(W, H);
        auto chat = std::make_shared<Sprite>();
        stage->addChild(chat);
        FrameRenderer renderer(W, H, 1);
        renderer.renderFrame(*stage, nullptr, true);
        // The level to come back to, taken with the empty container already on the stage so that
        // nothing but the lines can account for later growth.
        const std::size_t before = renderer.cacheBytes();
        for (int i = 0; i < 10; ++i) {
            auto line = std::make_shared<TextField>();
            line->setText("line " + std::to_string(i));
            line->setY(i * 20);
            chat->addChild(line);
        }
        renderer.renderFrame(*stage, nullptr);
        // Guards the test itself: if the lines left no raster in the cache, the return to the old
        // level below would prove nothing.
        ASSERT_GT(renderer.cacheBytes(), before);
        chat->removeChildren();
        for (int i = 0; i < othersGone; ++i)
            std::make_shared<Sprite>();
        // Eight frames are drawn with nothing in the tree changing. They are forced, since an
        // unchanged frame would otherwise be skipped and the cache might not get round to its
        // upkeep.
        for (int frame = 0; frame < 8; ++frame)
            renderer.renderFrame(*stage, nullptr, true);
        EXPECT_EQ(renderer.cacheBytes(), before) << othersGone << " others gone";
    }
}

// Small glowing groups drawn alike (one animation frame on every card) share one raster, even
// where their sub-pixel offsets differ by the rounding of larger sums; one that changes is drawn
// alone and leaves the others as they were, and drawn alike again it shares once more.
TEST(RetainedRender, GroupsDrawnAlikeShareOneRaster) {
    auto stage = std::make_shared<Stage>(W, H);
    std::vector<std::shared_ptr<Shape>> discs;
    std::vector<std::shared_ptr<Sprite>> sparks;
    // The four places differ by whole pixels, 200 and 100, so the groups have the same sub-pixel
    // offset in principle. Sums such as 20.3 + 24.5 and 220.3 + 24.5 are rounded differently in a
    // double, so an exact comparison of the fractions would keep them apart.
    for (const auto& [x, y] :
         std::vector<std::pair<double, double>>{{20.3, 30.7}, {220.3, 30.7}, {20.3, 130.7}, {220.3, 130.7}}) {
        auto spark = std::make_shared<Sprite>();
        auto disc = std::make_shared<Shape>();
        disc->graphics().beginFill(0xFFC933, 0.8);
        disc->graphics().drawCircle(0, 0, 18);
        disc->setX(24.5);
        disc->setY(24.25);
        spark->addChild(disc);
        spark->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 14, 14, 10)});
        spark->setX(x);
        spark->setY(y);
        stage->addChild(spark);
        discs.push_back(disc);
        sparks.push_back(spark);
    }
    FrameRenderer renderer(W, H, 1);
    renderer.renderFrame(*stage, nullptr);
    EXPECT_LE(renderer.rastersDrawn(), 2) << "one group and its disc for all four";
    EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0);

    // Only the second disc is stretched, so its group leaves the shared look. The other three must
    // go on showing the common raster, and drawing it again for them would exceed the bound of 2.
    discs[1]->setScaleX(1.4);
    renderer.renderFrame(*stage, nullptr);
    EXPECT_LE(renderer.rastersDrawn(), 2) << "the changed group alone";
    EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0);

    // A different glow is a different look.
    sparks[2]->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 14, 14, 4)});
    renderer.renderFrame(*stage, nullptr);
    EXPECT_GE(renderer.rastersDrawn(), 1);
    EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0);

    // Both changed groups return to the look that the first and last still show. Their raster has
    // stayed in use throughout, so nothing at all needs drawing.
    discs[1]->setScaleX(1);
    sparks[2]->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 14, 14, 10)});
    renderer.renderFrame(*stage, nullptr);
    EXPECT_EQ(renderer.rastersDrawn(), 0) << "both take the raster the others show";
    EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0);
}

// Counters alike (the same count over a disc, with a glow) share one raster as groups of drawings
// do; another count or colour is another look, and a count back to one shown takes its raster.
TEST(RetainedRender, GroupsShowingTheSameTextShareOneRaster) {
    // Builds one counter and returns it with its text field, so that a test can place the group
    // and later change the count. The text has a glow of its own inside a group kept as one
    // bitmap, which gives nested rasters.
    const auto counter = [](double x, double y) {
        auto icon = std::make_shared<Sprite>();
        auto disc = std::make_shared<Shape>();
        disc->graphics().beginFill(0xC0392B);
        disc->graphics().drawCircle(20, 20, 18);
        icon->addChild(disc);
        auto count = std::make_shared<TextField>();
        count->setDefaultTextFormat(TextFormat("DejaVu Sans", 18.0, 0xFFFFFF, true));
        count->setAutoSize(TextFieldAutoSize::Left);
        count->setText("3");
        count->setX(12);
        count->setY(6);
        count->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 4, 4, 2)});
        icon->addChild(count);
        icon->setCacheAsBitmap(true);
        icon->setX(x);
        icon->setY(y);
        return std::make_pair(icon, count);
    };
    // A single counter at the same sub-pixel offset, drawn by its own renderer, tells how many
    // rasters one counter takes. Comparing with that number avoids writing down how a group is
    // split up.
    auto alone = std::make_shared<Stage>(W, H);
    alone->addChild(counter(20.25, 30.5).first);
    FrameRenderer first(W, H, 1);
    first.renderFrame(*alone, nullptr);

    auto stage = std::make_shared<Stage>(W, H);
    std::vector<std::shared_ptr<TextField>> counts;
    for (int i = 0; i < 4; ++i) {
        // The steps of 70 and 100 are whole pixels, so the fractions stay 0.25 and 0.5 for the
        // four. The fourth, for example, stands at 230.25, 130.5.
        auto [icon, count] = counter(20.25 + 70 * i, 30.5 + 100 * (i % 2));
        stage->addChild(icon);
        counts.push_back(count);
    }
    FrameRenderer renderer(W, H, 1);
    renderer.renderFrame(*stage, nullptr);
    EXPECT_EQ(renderer.rastersDrawn(), first.rastersDrawn()) << "drawn once for the four";
    EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0);

    struct Change {
        std::string what;
        std::function<void()> apply;
        bool drawn;
    };
    // Applied one after the other to the same scene. The third undoes the first two, and must find
    // the raster that the unchanged counters still show.
    const Change changes[] = {
        {"another count", [&] { counts[1]->setText("2"); }, true},
        {"another colour", [&] { counts[2]->setTextColor(0xFFE27A); }, true},
        {"both back as the others",
         [&] {
             counts[1]->setText("3");
             counts[2]->setTextColor(0xFFFFFF);
         },
         false},
    };
    for (const Change& c : changes) {
        c.apply();
        renderer.renderFrame(*stage, nullptr);
        EXPECT_EQ(renderer.rastersDrawn() > 0, c.drawn) << c.what;
        EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0) << c.what;
    }
}

// A container drawn unchanged for a while is kept as one raster: the picture stays the same but
// for rounding where its translucent parts overlap (a level for every two layers or so), and once
// it changes it is drawn part by part again, exactly.
// A drawing that comes back to a sub-pixel offset it was shown at (a reel spinning round, a
// clip looping) takes the raster it had there, for a while after; kept rasters stay within the
// cache's bound.
TEST(RetainedRender, ADrawingBackAtAnOffsetItHadTakesItsRasterAgain) {
    using platform::render::RasterCache;
    auto stage = std::make_shared<Stage>(W, H);
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0xCC3300);
    disc->graphics().drawCircle(20, 20, 20);
    stage->addChild(disc);
    FrameRenderer renderer(W, H, 1);
    // Moves the disc, draws, checks the picture and returns how many rasters that frame drew. The
    // number is read from the retained renderer; the one inside `fullRepaint` has its own count.
    const auto at = [&](double x) {
        disc->setX(x);
        renderer.renderFrame(*stage, nullptr);
        EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0) << "at " << x;
        return renderer.rastersDrawn();
    };
    // The fractions decide: 0.25 and 0.5 are new and cost one raster each, while 30.25 and 60.5
    // repeat them at other whole pixels and cost none.
    EXPECT_EQ(at(10.25), 1);
    EXPECT_EQ(at(10.5), 1);
    EXPECT_EQ(at(30.25), 0) << "the first raster, moved by whole pixels";
    EXPECT_EQ(at(60.5), 0);
    // Moving between 100.75 and 101.75 keeps the frames coming while staying on a third fraction,
    // so the raster for 0.25 goes unused all along. The extra 64 frames leave room for a cache
    // that clears up only now and then.
    for (std::uint64_t i = 0; i <= RasterCache::LOOK_KEPT_FRAMES + 64; ++i)
        at(i % 2 ? 100.75 : 101.75);
    EXPECT_EQ(at(10.25), 1) << "let go of after a while";

    const std::size_t budget = 64 * 1024;
    FrameRenderer bounded(W, H, 1, budget);
    for (int frame = 0; frame < 80; ++frame) {
        // The offset is another fraction in each frame and the width cycles from 1 to 4 times, so
        // few rasters can be used twice. At 4 times the width a disc takes about 25,600 bytes, and
        // three of those already pass the budget.
        disc->setX(10 + frame / 80.0);
        disc->setScaleX(1 + frame % 7 * 0.5);
        bounded.renderFrame(*stage, nullptr);
        EXPECT_LE(bounded.cacheBytes(), budget) << "frame " << frame;
    }
}

// A label, alone and kept as one raster with a disc, moved by whole pixels to an offset rounded a
// little differently (as a sum of places is) shows the raster it had: a text is not drawn again
// at each step of a move.
TEST(RetainedRender, ALabelMovedByWholePixelsTakesItsRasterAgain) {
    auto stage = std::make_shared<Stage>(W, H);
    const auto label = [] {
        auto text = std::make_shared<TextField>();
        text->setAutoSize(TextFieldAutoSize::Left);
        text->setText("$500");
        return text;
    };
    // The same text appears twice: once as a plain object and once inside a group kept as one
    // bitmap. Both are moved together, so each check below covers the two ways a text reaches the
    // frame.
    auto alone = label();
    auto kept = std::make_shared<Sprite>();
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0x2080C0);
    disc->graphics().drawCircle(20, 20, 20);
    kept->addChild(disc);
    kept->addChild(label());
    kept->setCacheAsBitmap(true);
    kept->setY(60.5);
    stage->addChild(alone);
    stage->addChild(kept);
    FrameRenderer renderer(W, H, 1);
    const auto at = [&](double x) {
        alone->setX(x);
        kept->setX(x);
        renderer.renderFrame(*stage, nullptr);
        EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0) << "at " << x;
        return renderer.rastersDrawn();
    };
    // At least one raster for the lone label and one for the group. The calls after it then show
    // that neither is drawn again at the same fraction, and that both are at a new one.
    EXPECT_GE(at(10.25), 2);
    EXPECT_EQ(at(10.25 + 20 * (1 + 1e-15)), 0) << "moved by 20 pixels, give or take a rounding";
    // 27 pixels from the first place but short by 1e-12, so the fraction lies just under 0.25. It
    // must be taken as the same offset: a strict comparison would draw the text anew at steps
    // nobody could see.
    EXPECT_EQ(at(37.25 - 1e-12), 0);
    EXPECT_GE(at(37.5), 2) << "another sub-pixel offset";
}

// A clip stepping to another frame repaints what it shows or stops showing there, not the parts
// its frames share (a shutter's frame around its moving blades).
TEST(RetainedRender, AClipChangingFrameRepaintsOnlyWhatTheFramesDoNotShare) {
    auto stage = std::make_shared<Stage>(W, H);
    auto clip = std::make_shared<MovieClip>();
    auto body = std::make_shared<Shape>();
    body->graphics().beginFill(0x2266AA);
    body->graphics().drawRect(0, 0, 200, 150);
    auto blade = std::make_shared<Shape>();
    blade->graphics().beginFill(0xFFFFFF, 0.7);
    blade->graphics().drawRect(20, 20, 30, 10);
    clip->setTotalFrames(3);
    // The same two objects are given to several frames. The renderer can thus tell by identity
    // what stays from one frame to the next.
    clip->setFrameObjects(1, {body});
    clip->setFrameObjects(2, {body, blade});
    clip->setFrameObjects(3, {body, blade});
    clip->gotoAndStop(1);
    clip->setX(40);
    clip->setY(30);
    stage->addChild(clip);
    FrameRenderer renderer(W, H, 1);
    renderer.renderFrame(*stage, nullptr, true);
    // The order matters: 1 to 2 brings the blade, 2 to 3 shows the same objects, and 3 to 1 takes
    // the blade away. The middle step must not be drawn at all, although the clip's frame number
    // has changed.
    for (int frame : {2, 3, 1}) {
        clip->gotoAndStop(frame);
        const bool drawn = renderer.renderFrame(*stage, nullptr);
        EXPECT_EQ(drawn, frame != 3) << "frame " << frame << ": the same objects as the last";
        std::int64_t area = 0;
        for (const IntRect& r : renderer.repainted())
            area += r.area();
        if (drawn) {
            // The blade is 30 by 10 and the bound of 800 leaves a wide margin around it, yet the
            // shared body would come to 30,000.
            EXPECT_LE(area, 40 * 20) << "frame " << frame;
        }
        EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0) << "frame " << frame;
    }
}

// A strip of figures behind a window (a carousel): what changes outside the window shows nowhere,
// so nothing or only the window is repainted, and the frame stays what a full repaint draws when
// the window or the figures move about.
TEST(RetainedRender, FiguresChangingBehindAWindowRepaintOnlyTheWindow) {
    struct Scene {
        std::shared_ptr<Stage> stage = std::make_shared<Stage>(W, H);
        std::shared_ptr<Sprite> strip = std::make_shared<Sprite>();
        std::shared_ptr<Shape> window = std::make_shared<Shape>();
        std::vector<std::shared_ptr<Shape>> figures;
    };
    // The window is off whole pixels, so the strip is masked as a group.
    const IntRect shown{99, 79, 63, 43};
    auto setUp = [](Scene& s) {
        auto back = std::make_shared<Shape>();
        back->graphics().beginFill(0xE0C080);
        back->graphics().drawRect(0, 0, W, H);
        s.stage->addChild(back);
        for (int i = 0; i < 8; ++i) {
            auto figure = std::make_shared<Shape>();
            figure->graphics().beginFill(0x8030A0 + i * 0x101000);
            figure->graphics().drawCircle(12, 12, 12);
            // Steps of 36.5 with figures 24 wide put figures 3 and 4 in the window, at 109.5 and
            // 146. Figures 0, 1, 6 and 7 are far enough out to be turned and moved without
            // reaching it.
            figure->setX(i * 36.5);
            figure->setY(90);
            s.strip->addChild(figure);
            s.figures.push_back(figure);
        }
        s.window->graphics().beginFill(0);
        s.window->graphics().drawRect(100.5, 80.5, 60, 40);
        s.stage->addChild(s.strip);
        s.stage->addChild(s.window);
        s.strip->setMask(s.window);
    };
    // What the second frame may do: `None` means that it is skipped, `Window` that its repaints
    // lie within `shown`, and `Anywhere` sets no bound on them. The picture is compared in each
    // case.
    enum class Repaint { None, Window, Anywhere };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        Repaint repaint;
    };
    const Case cases[] = {
        {"figures outside the window turn and move",
         [](Scene& s) {
             for (int i : {0, 1, 6, 7}) {
                 s.figures[static_cast<std::size_t>(i)]->setRotation(10);
                 s.figures[static_cast<std::size_t>(i)]->setY(92.25);
             }
         },
         Repaint::None},
        {"the strip moves a little", [](Scene& s) { s.strip->setX(s.strip->x() + 2.3); }, Repaint::Window},
        {"the window moves while a figure changes",
         [](Scene& s) {
             // The window goes to 160.5 to 220.5, so it uncovers other figures and the place it
             // left has to be restored. That is why no bound is set on the repaint here.
             s.window->setX(60);
             s.figures[2]->setY(95);
         },
         Repaint::Anywhere},
        {"a figure leaves the strip for the stage",
         [](Scene& s) {
             // The figure leaves the mask with its parent and is then drawn in full by the stage,
             // outside the window. Its old place in the window must be repainted as well.
             s.strip->removeChild(s.figures[3]);
             s.stage->addChild(s.figures[3]);
             s.figures[3]->setY(10);
         },
         Repaint::Anywhere},
    };
    for (const Case& c : cases) {
        Scene scene;
        setUp(scene);
        FrameRenderer renderer(W, H, 1);
        renderer.renderFrame(*scene.stage, nullptr, true);
        c.change(scene);
        const bool drawn = renderer.renderFrame(*scene.stage, nullptr);
        EXPECT_EQ(drawn, c.repaint != Repaint::None) << c.what;
        if (drawn && c.repaint == Repaint::Window) {
            for (const IntRect& r : renderer.repainted())
                EXPECT_TRUE(shown.contains(r)) << c.what << ": " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        }
        EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*scene.stage, nullptr)).most, 0) << c.what;
    }
}

// A strip of figures turning behind a rectangular window off whole pixels, as a ring of socks
// does: inside the window the figures are composited straight when they lie apart, and as the
// masked group when two overlap; either way each frame matches a full repaint.
TEST(RetainedRender, FiguresTurningBehindARectangularWindowDrawAsTheirMaskedGroup) {
    auto stage = std::make_shared<Stage>(W, H);
    for (int i = 0; i < 6; ++i) {
        // Bands of different colours under the strip make a wrongly blended edge visible: over one
        // flat colour, some mistakes would come out the same.
        auto band = std::make_shared<Shape>();
        band->graphics().beginFill(0x204060 + i * 0x203010);
        band->graphics().drawRect(0, i * 40, W, 40);
        stage->addChild(band);
    }
    auto strip = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<DisplayObject>> figures;
    for (int i = 0; i < 7; ++i) {
        std::shared_ptr<DisplayObject> figure;
        if (i % 2 == 0) {
            auto disc = std::make_shared<Shape>();
            disc->graphics().beginFill(0xF08030 + i * 0x001020, 0.6);
            disc->graphics().drawCircle(15, 15, 15);
            figure = disc;
        } else {
            // A figure kept as one raster, its translucent parts over each other.
            auto kept = std::make_shared<Sprite>();
            for (int k = 0; k < 2; ++k) {
                auto part = std::make_shared<Shape>();
                part->graphics().beginFill(0x30C0F0 - k * 0x300000, 0.55);
                part->graphics().drawRoundRect(k * 8, k * 6, 24, 30, 8);
                kept->addChild(part);
            }
            kept->setCacheAsBitmap(true);
            figure = kept;
        }
        // Figures are at most 32 wide and 41.3 apart, so to begin with at least 9 pixels lie
        // between two neighbours and none overlap.
        figure->setX(i * 41.3);
        figure->setY(64.4);
        strip->addChild(figure);
        figures.push_back(figure);
    }
    auto window = std::make_shared<Shape>();
    window->graphics().beginFill(0);
    window->graphics().drawRect(30.5, 60.25, 190.4, 40.6);
    stage->addChild(strip);
    stage->addChild(window);
    strip->setMask(window);

    FrameRenderer renderer(W, H, 1);
    renderer.renderFrame(*stage, nullptr, true);
    for (int frame = 1; frame <= 12; ++frame) {
        // The fraction changes with each step of 3.7, so the figures' edges and those of the
        // window meet differently in each of the twelve frames.
        strip->setX(strip->x() + 3.7);
        // Two figures come to overlap for a few frames, then part again.
        if (frame == 5) figures[3]->setX(figures[2]->x() + 9.5);
        // 123.9 is the place the figure was given at the start. From frame 5 to 7 it stood 9.5 to
        // the right of a disc 30 wide and overlapped it, so the loop passes from apart to
        // overlapping and back.
        if (frame == 8) figures[3]->setX(3 * 41.3);
        renderer.renderFrame(*stage, nullptr);
        Difference d = compare(*renderer.frame(), *fullRepaint(*stage, nullptr));
        EXPECT_EQ(d.most, 0) << "frame " << frame << " at " << d.x << "," << d.y;
    }
}

TEST(RetainedRender, SettledContainersBecomeOneRasterAndLetGoWhenTheyChange) {
    auto stage = std::make_shared<Stage>(W, H);
    stage->setColor(0x808080);
    auto panel = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Shape>> parts;
    for (int i = 0; i < 6; ++i) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0x3060C0 + i * 0x202000, 0.6);
        // With centres 20 apart and a radius of 35, up to four circles lie over each other. The
        // blending rounds at each layer, which is where a raster of the whole may differ from the
        // parts drawn one by one.
        s->graphics().drawCircle(40 + i * 20, 60, 35);
        panel->addChild(s);
        parts.push_back(s);
    }
    stage->addChild(panel);
    FrameRenderer renderer(W, H, 1);
    int drawnAfterSettling = 0;
    for (std::uint64_t frame = 0; frame <= platform::render::SettledContainers::SETTLE_FRAMES + 5; ++frame) {
        renderer.renderFrame(*stage, nullptr, true);
        // Counting starts after the frame in which the panel may be drawn into its one raster. The
        // frames are forced, so a total of 0 shows that the raster is reused and not merely that
        // the frames were skipped.
        if (frame > platform::render::SettledContainers::SETTLE_FRAMES) drawnAfterSettling += renderer.rastersDrawn();
        EXPECT_LE(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 2) << "frame " << frame;
    }
    EXPECT_EQ(drawnAfterSettling, 0) << "the settled panel's raster is kept";
    // Changing one part must drop the raster at once. The comparison goes back to exactly 0, which
    // holds only if the parts are drawn one by one again, as the reference draws them.
    parts[2]->setY(10);
    renderer.renderFrame(*stage, nullptr, true);
    EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0);
}

// A bar as the HUD's XP bar is made: a trough, a fill standing at a fraction of a pixel under a
// rectangular mask, a gloss and one more part. Once it has stayed it would be kept as one raster,
// and whatever moves beneath it would repaint it from there, up to 12 a channel off at the masked
// fill's edge: a container with a masked part is not kept.
TEST(RetainedRender, ASettledBarWithAMaskedFillDrawsAsAFullRepaint) {
    auto stage = std::make_shared<Stage>(W, H);
    stage->setColor(0x3A2A6A);
    auto under = std::make_shared<Shape>();
    under->graphics().beginFill(0x20C020);
    under->graphics().drawCircle(0, 0, 20);
    stage->addChild(under);
    auto bar = std::make_shared<Sprite>();
    bar->setX(31);
    bar->setY(55);
    // At half scale the 186 units of the fill are 93 pixels, so most steps of the fill end between
    // two pixels.
    bar->setScaleX(0.5);
    bar->setScaleY(0.5);
    stage->addChild(bar);
    // Adds one rounded bar to the container and returns it, so that the fill can be masked and
    // moved later. The corner size equals the height, which makes the ends round.
    auto part = [&](std::uint32_t colour, double alpha, double x, double w, double y, double h) {
        auto s = std::make_shared<Sprite>();
        s->graphics().beginFill(colour, alpha);
        s->graphics().drawRoundRect(x, y, w, h, h, h);
        s->graphics().endFill();
        bar->addChild(s);
        return s;
    };
    part(0x2B1055, 0.85, 0, 186, 0, 48);
    auto fill = part(0xF0C040, 1, 0, 186, 0, 48);
    part(0xFFFFFF, 0.3, 14, 158, 6, 14);
    part(0x808080, 1, 200, 40, 0, 48);
    auto clip = std::make_shared<Shape>();
    clip->graphics().beginFill(0xFFFFFF);
    clip->graphics().drawRect(0, 0, 186, 48);
    clip->graphics().endFill();
    bar->addChild(clip);
    // The mask is a child of the bar too, so fill and mask share its scale and place, and the mask
    // stays still while the fill slides behind it.
    fill->setMask(clip);
    FrameRenderer renderer(W, H, 1);
    int frame = 0;
    for (int xp = 0; xp <= 1400; xp += 7) {
        // Slides the full-length fill from -186, wholly left of the mask, at 0 points through -93
        // at 700 to 0 at 1400. A step of 7 moves it by 0.93 units or 0.465 pixels, so the edge
        // meets many fractions.
        fill->setX(186 * (xp / 1400.0 - 1));
        // The bar then stays still for longer than settling takes, so at each position the test
        // passes the moment when a container of this size could be turned into one raster.
        for (std::uint64_t f = 0; f <= platform::render::SettledContainers::SETTLE_FRAMES + 4; ++f, ++frame) {
            // The disc under the bar moves in every frame, which forces repaints through the bar.
            // The periods of 97 and 13 have no common factor, so its places do not repeat soon.
            under->setX(20 + (frame % 97) * 2.37);
            under->setY(50 + (frame % 13) * 1.7);
            renderer.renderFrame(*stage, nullptr);
            const Difference d = compare(*renderer.frame(), *fullRepaint(*stage, nullptr));
            ASSERT_LE(d.most, platform::render::FrameCheck::ROUNDING)
                << "xp " << xp << " frame " << f << " at " << d.x << "," << d.y;
        }
    }
}

// A cell whose translucent spark comes and goes every few frames (a blast playing over it) is
// drawn child by child while the spark shows, and from the raster it settled into when it goes:
// that raster is not drawn anew each time.
TEST(RetainedRender, ACellWhoseTranslucentTopComesAndGoesKeepsItsSettledRaster) {
    // The two rhythms differ in whether the cell has a frame to itself between comings: with 2 the
    // spark returns right after the frame without it, with 3 one more frame passes first.
    struct Case {
        const char* what;
        int every;  // the spark shows for one frame in `every`
    };
    const Case cases[] = {{"every other frame", 2}, {"one frame in three", 3}};
    const int settle = static_cast<int>(platform::render::SettledContainers::SETTLE_FRAMES);
    for (const Case& c : cases) {
        auto stage = std::make_shared<Stage>(W, H);
        stage->setColor(0x404040);
        auto cell = std::make_shared<Sprite>();
        for (int i = 0; i < 4; ++i) {
            auto layer = std::make_shared<Shape>();
            // The layers are opaque and lie on whole pixels, so showing them from one raster gives
            // the same pixels as drawing them one by one. This lets the test ask for an exact
            // match in spite of the settling.
            layer->graphics().beginFill(0x2050A0 + i * 0x302010);
            layer->graphics().drawRect(i * 4, i * 4, 80 - i * 8, 80 - i * 8);
            cell->addChild(layer);
        }
        auto spark = std::make_shared<Shape>();
        spark->graphics().beginFill(0xFFE060);
        spark->graphics().drawCircle(40, 40, 18);
        spark->setAlpha(0.5);
        cell->setX(60);
        cell->setY(50);
        stage->addChild(cell);
        FrameRenderer renderer(W, H, 1);
        int drawn = 0;
        std::vector<int> differing;
        for (int frame = 0; frame < 4 * settle; ++frame) {
            // The cell is left alone until it has settled, then the spark comes at multiples of
            // `every` and goes one frame later. The check of `parent` covers a cycle that begins
            // with the going, when the spark has not been added yet.
            if (frame > settle && frame % c.every == 0) cell->addChild(spark);
            if (frame > settle && frame % c.every == 1 && spark->parent()) cell->removeChild(spark);
            renderer.renderFrame(*stage, nullptr);
            if (frame > settle + 1) drawn += renderer.rastersDrawn();
            if (compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most > 0) differing.push_back(frame);
        }
        // Were it let go while the spark shows, the cell's raster would be drawn once a coming and going.
        const int comings = (4 * settle - settle - 2) / c.every;
        // The spark's own raster and a late settling may cost a few, hence the bound of a quarter
        // instead of 0. One raster for each going would exceed it clearly.
        EXPECT_LT(drawn, comings / 4) << c.what << ": rasters drawn in " << comings << " comings and goings";
        EXPECT_EQ(differing, std::vector<int>{}) << c.what;
    }
}

// A screen settled into one raster straight over the stage's colour is shown from a copy laid over
// that colour: the frames come out exactly as when the raster is composited over the fill, and a
// new colour or a change on the screen is never shown over the old one.
TEST(RetainedRender, AScreenSettledOverTheStageColourShowsAsComposited) {
    auto stage = std::make_shared<Stage>(W, H);
    stage->setColor(0x808080);
    auto screen = std::make_shared<Sprite>();
    for (int i = 0; i < 6; ++i) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0x3060C0 + i * 0x202000, 0.6);
        s->graphics().drawCircle(60 + i * 40, 120, 70);
        screen->addChild(s);
    }
    stage->addChild(screen);
    auto marker = std::make_shared<Shape>();
    marker->graphics().beginFill(0xE04020);
    marker->graphics().drawRect(0, 0, 12, 12);
    FrameRenderer renderer(W, H, 1);
    // Forced frames, because an unchanged scene would otherwise be skipped and the count of frames
    // needed for settling would not be reached.
    const auto settle = [&] {
        for (std::uint64_t i = 0; i <= platform::render::SettledContainers::SETTLE_FRAMES; ++i)
            renderer.renderFrame(*stage, nullptr, true);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool retained;  // drawn where it changed only, not whole
    };
    // The cases build on one another. The marker added in the third stays on the stage in the
    // fourth, and the new stage colour holds from the second on.
    const std::vector<Case> cases = {
        {"settled", [] {}, false},
        {"the stage's colour changed", [&] { stage->setColor(0x20A040); }, false},
        {"a figure moving over the screen", [&] { stage->addChild(marker); }, true},
        {"a part of the screen moved", [&] { screen->getChildAt(2)->setY(-30); }, false},
    };
    settle();
    for (const Case& c : cases) {
        c.change();
        if (!c.retained) settle();
        // The picture right after settling, taken as the reference for the four frames that
        // follow. It catches a drift of even one level between frames, which the tolerance against
        // the full repaint would let through.
        const std::vector<std::uint32_t> first = [&] {
            renderer.renderFrame(*stage, nullptr, !c.retained);
            const BitmapData& f = *renderer.frame();
            std::vector<std::uint32_t> pixels;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    pixels.push_back(f.getPixel32(x, y));
            return pixels;
        }();
        for (int frame = 0; frame < 4; ++frame) {
            // In the retained case the picture is meant to change from frame to frame, so it is
            // compared with a full repaint and the comparison with the first picture is skipped.
            if (c.retained) marker->setX(20 + frame * 30);
            renderer.renderFrame(*stage, nullptr, !c.retained);
            const Difference whole = compare(*renderer.frame(), *fullRepaint(*stage, nullptr));
            EXPECT_LE(whole.most, 2) << c.what << ", frame " << frame << " at " << whole.x << "," << whole.y;
            if (c.retained) continue;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    ASSERT_EQ(renderer.frame()->getPixel32(x, y), first[std::size_t(y) * W + x])
                        << c.what << ", frame " << frame << " at " << x << "," << y;
        }
    }
}

// A list scrolling in a rectangular window over a flat panel has its pixels moved; whatever else
// happens in the window, and any surroundings that are not flat, are still drawn as a full
// repaint would.
TEST(RetainedRender, AListScrollingOverAFlatPanelMovesItsPixels) {
    auto stage = std::make_shared<Stage>(W, H);
    auto backdrop = std::make_shared<BitmapData>(W, H, false, 0xFF204060);
    // The stripes make the backdrop anything but flat, so pixels could not be moved over it
    // unnoticed. The window, 45 to 215 by 35 to 185, lies wholly on the panel and clear of its
    // rounded corners.
    for (int y = 0; y < H; y += 16)
        backdrop->fillRect({0, double(y), double(W), 8}, 0xFF305070);
    stage->addChild(std::make_shared<Bitmap>(backdrop));
    auto panel = std::make_shared<Shape>();
    panel->graphics().beginFill(0xFFF6E0);
    panel->graphics().drawRoundRect(30, 20, 200, 180, 24);
    stage->addChild(panel);
    auto list = std::make_shared<Sprite>();
    for (int i = 0; i < 12; ++i) {
        auto line = std::make_shared<TextField>();
        line->setAutoSize(TextFieldAutoSize::Left);
        line->setText("line " + std::to_string(i));
        line->setY(i * 18);
        list->addChild(line);
    }
    list->setX(50);
    list->setY(40);
    auto window = std::make_shared<Shape>();
    window->graphics().beginFill(0);
    window->graphics().drawRect(45, 35, 170, 150);
    stage->addChild(window);
    stage->addChild(list);
    list->setMask(window);
    auto over = std::make_shared<Shape>();  // comes and goes over the window's corner
    over->graphics().beginFill(0xAA2222, 0.7);
    over->graphics().drawCircle(12, 12, 12);
    over->setX(190);
    over->setY(160);

    // `scrolls` says whether the step has to be done by moving pixels. It is checked as strictly
    // as the picture: a frame that is right but drawn the slow way fails the test as well.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool scrolls;
    };
    std::shared_ptr<TextField> added;
    // The order of the steps is part of the test, since they share one list. Half a pixel down and
    // back counts as two steps without scrolling, because the sub-pixel offset changes both times,
    // and only the whole step after them scrolls again.
    const std::vector<Step> steps = {
        {"up by whole pixels", [&] { list->setY(list->y() - 18); }, true},
        {"down", [&] { list->setY(list->y() + 7); }, true},
        {"sideways", [&] { list->setX(list->x() - 5); }, true},
        {"a line added while scrolling",
         [&] {
             // The new line goes below the twelve others, at 216, in the same frame as the scroll.
             // The moved pixels must therefore be combined with fresh drawing for what has come
             // into view.
             added = std::make_shared<TextField>();
             added->setAutoSize(TextFieldAutoSize::Left);
             added->setText("new line");
             added->setY(12 * 18);
             list->addChild(added);
             list->setY(list->y() - 18);
         },
         true},
        {"a line edited and one removed",
         [&] {
             // Relies on the line added in the step before. Both edits change the list's content
             // while it moves, so the old pixels of the edited and the removed line must not be
             // carried along.
             added->setText("edited");
             list->removeChildAt(0);
             list->setY(list->y() - 10);
         },
         true},
        {"by a fraction of a pixel", [&] { list->setY(list->y() - 0.5); }, false},
        {"back on whole pixels", [&] { list->setY(list->y() + 0.5); }, false},
        {"whole pixels again", [&] { list->setY(list->y() - 3); }, true},
        {"something comes over the window",
         [&] {
             // The shape overlaps the window's lower right corner. Moving the window's pixels
             // would drag part of it along, so this step has to be drawn.
             stage->addChild(over);
             list->setY(list->y() - 6);
         },
         false},
        {"and goes", [&] { stage->removeChild(over); }, false},
        {"the panel under it changes",
         [&] {
             // The panel under the list gets a square of another colour in the window, so the
             // ground there is no longer flat, and moving the pixels would move the square too.
             panel->graphics().beginFill(0x3366FF);
             panel->graphics().drawRect(60, 60, 20, 20);
             list->setY(list->y() + 4);
         },
         false},
        {"further than the window", [&] { list->setY(list->y() - 400); }, false},
    };
    FrameRenderer renderer(W, H, 1);
    renderer.renderFrame(*stage, nullptr);
    std::uint64_t scrolled = 0;
    for (const Step& s : steps) {
        s.change();
        renderer.renderFrame(*stage, nullptr);
        Difference d = compare(*renderer.frame(), *fullRepaint(*stage, nullptr));
        EXPECT_EQ(d.most, 0) << s.what << " at " << d.x << "," << d.y;
        if (s.scrolls) ++scrolled;
        // The count is a running total, so it must go up by one at a scrolling step and stay as it
        // was at the others.
        EXPECT_EQ(renderer.framesScrolled(), scrolled) << s.what;
        // The window is told of the moved pixels too.
        if (s.scrolls) {
            IntRect shown;
            for (const IntRect& r : renderer.repainted())
                shown = shown.unite(r);
            // The rectangle is the window drawn in by 20 pixels on each side. The frame's reader
            // learns from `repainted` which pixels are new, and moved pixels are new at their
            // place even though nothing was drawn there.
            EXPECT_TRUE(shown.contains({65, 55, 130, 110})) << s.what;
        }
    }
}

// Small figures moving under a stack of translucent layers put down many pixels over a small
// area: shared out between threads, every window comes out as on one thread.
TEST(RetainedRender, ManyLayersOverSmallAreasDrawOnThreadsAsOnOne) {
    // Large enough for a helper thread to be woken.
    static constexpr int w = 2 * W, h = 2 * H;
    struct Scene {
        std::shared_ptr<Stage> stage = std::make_shared<Stage>(w, h);
        std::vector<std::shared_ptr<Shape>> figures;
        Scene() {
            // Two rows of six discs, 100 apart across and 240 down, so the changed areas are many
            // and small instead of one large block.
            for (int i = 0; i < 12; ++i) {
                auto f = std::make_shared<Shape>();
                f->graphics().beginFill(0x2040C0 + i * 0x101000);
                f->graphics().drawCircle(20, 20, 20);
                f->setX(10 + (i % 6) * 100);
                f->setY(20 + (i / 6) * 240);
                stage->addChild(f);
                figures.push_back(f);
            }
            for (int i = 0; i < 16; ++i) {
                // Sixteen faint ellipses over nearly the whole stage, so almost each pixel
                // repainted around a figure has to be blended many times.
                auto layer = std::make_shared<Shape>();
                layer->graphics().beginFill(0x10FF08 * (i + 1), 0.1);
                layer->graphics().drawEllipse(i * 3, i * 2, w - i * 5, h - i * 4);
                stage->addChild(layer);
            }
        }
        // Moves the figures down by 1.5, 3 or 4.5 pixels in turn, so some keep their sub-pixel
        // offset while others change it.
        void step() {
            for (std::size_t i = 0; i < figures.size(); ++i)
                figures[i]->setY(figures[i]->y() + (i % 3 + 1) * 1.5);
        }
    };
    // Two scenes built alike, one for each renderer, so that drawing by one cannot affect what the
    // other finds changed. They stay alike because `step` is called on both before each frame.
    Scene a, b;
    FrameRenderer one(w, h, 1), many(w, h, 4);
    one.renderFrame(*a.stage, nullptr);
    many.renderFrame(*b.stage, nullptr);
    for (int frame = 0; frame < 6; ++frame) {
        a.step();
        b.step();
        ASSERT_TRUE(one.renderFrame(*a.stage, nullptr));
        ASSERT_TRUE(many.renderFrame(*b.stage, nullptr));
        // A renderer that fell back to many scattered rectangles would not be testing the case
        // meant here, so their number is bounded before the pictures are compared.
        ASSERT_LT(many.repainted().size(), 20u) << "only around the figures";
        Difference d = compare(*many.frame(), *one.frame());
        EXPECT_EQ(d.most, 0) << "frame " << frame << " at " << d.x << "," << d.y;
    }
}

// Checks the split by its properties and not by fixed results: the number of shares, the size of
// each, and that the pieces make up the clips exactly. Another way of cutting that keeps these
// rules would pass too.
TEST(RetainedRender, SharesSplitTheRepaintedPixelsEvenly) {
    using platform::render::Compositor;
    struct Case {
        std::vector<IntRect> clips;
        int count;
    };
    const Case cases[] = {
        {{{0, 0, 100, 400}}, 4},
        {{{0, 10, 400, 30}, {0, 300, 50, 600}}, 6},  // a wide strip and a narrow tall one
        {{{0, 0, 10, 10}, {20, 5, 10, 10}, {0, 500, 200, 3}}, 3},
        {{{5, 5, 3, 2}}, 8},  // fewer pixels than shares
        // Twenty small windows, as the reels of a room: none is cut.
        {[] {
             // Each window has 91 * 81 = 7,371 pixels. The twenty come to 147,420, or 24,570 for
             // each of six shares, so a window is below half a share and must stay whole.
             std::vector<IntRect> windows;
             for (int i = 0; i < 20; ++i)
                 windows.push_back({(i % 10) * 100, (i / 10) * 700, 91, 81});
             return windows;
         }(),
         6},
    };
    for (const Case& c : cases) {
        auto shares = Compositor::shares(c.clips, c.count);
        ASSERT_FALSE(shares.empty());
        EXPECT_LE(static_cast<int>(shares.size()), c.count);
        std::int64_t total = 0, widest = 0;
        for (const IntRect& r : c.clips)
            total += r.area(), widest = std::max<std::int64_t>(widest, r.w);
        // Rounded up, so the share is at least 1 even when there are fewer pixels than shares: 6
        // pixels for 8 shares give (6 + 7) / 8 = 1.
        const std::int64_t share = (total + c.count - 1) / c.count;
        // Every pixel of the clips lies in exactly one piece, and every piece in one clip.
        std::vector<IntRect> pieces;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            std::int64_t in = 0;
            for (const IntRect& p : shares[i]) {
                in += p.area();
                pieces.push_back(p);
            }
            // A share may go over by half for the sake of small clips kept whole, and by the width
            // of the widest clip. For the first case, 40,000 pixels in 4, that is 10,000 + 5,000 +
            // 100 = 15,100.
            EXPECT_LE(in, share + share / 2 + widest);
            // The last share takes what is left over, so no lower bound holds for it.
            if (i + 1 < shares.size()) {
                EXPECT_GE(in, share);
            }
        }
        std::int64_t covered = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            covered += pieces[i].area();
            EXPECT_EQ(
                std::count_if(c.clips.begin(), c.clips.end(), [&](const IntRect& r) { return r.contains(pieces[i]); }),
                1);
            // No two pieces overlap, each lies in one clip, and below their areas add up to the
            // total. Together this proves that each pixel is drawn once: a pixel drawn twice would
            // be blended twice.
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(pieces[i].intersects(pieces[j]));
        }
        EXPECT_EQ(covered, total);
        for (const IntRect& r : c.clips)
            if (r.area() <= share / 2) {
                // A clip of at most half a share must turn up again as a piece unchanged, since
                // cutting it would gain little balance.
                EXPECT_NE(std::find(pieces.begin(), pieces.end(), r), pieces.end()) << r.x << "," << r.y;
            }
    }
}

// Draws one disc at high, medium and high quality again and counts the half-covered pixels at its
// edge, which tells hard edges from blended ones without fixing any exact pixels.
TEST(RetainedRender, StageQualityBelowHighDrawsEveryEdgeHard) {
    auto stage = std::make_shared<Stage>(W, H);
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0xFF0000);
    disc->graphics().drawCircle(50, 50, 30.5);
    stage->addChild(disc);
    FrameRenderer renderer(W, H, 1);
    ASSERT_TRUE(renderer.renderFrame(*stage, nullptr));
    auto soft = [&] {
        int blended = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const std::uint32_t p = renderer.frame()->getPixel32(x, y);
                // Green is enough to tell: the disc has none, so a pixel that is neither 0 nor 255
                // in green must be a mixture of disc and background. This holds as long as the
                // stage's own green is 0 or 255.
                const std::uint32_t g = (p >> 8) & 0xFF;
                if (g != 0 && g != 0xFF) ++blended;
            }
        return blended;
    };
    EXPECT_GT(soft(), 0) << "high quality blends the edge";
    EXPECT_FALSE(renderer.renderFrame(*stage, nullptr));
    stage->setQuality(platform::display::StageQuality::Medium);
    ASSERT_TRUE(renderer.renderFrame(*stage, nullptr)) << "another quality draws the frame again";
    // The quality affects each edge on the stage, although no object has changed, so the frame has
    // to be repainted whole.
    EXPECT_EQ(renderer.repainted()[0], (IntRect{0, 0, W, H}));
    EXPECT_EQ(soft(), 0) << "medium quality draws no blended edge pixels";
    stage->setQuality(platform::display::StageQuality::High);
    ASSERT_TRUE(renderer.renderFrame(*stage, nullptr));
    EXPECT_GT(soft(), 0);
}

// A blast taken away at its end repaints where its fragments showed, not the square they span;
// a part faded out to nothing repaints nothing, and one moved just before is repainted where it
// was drawn.
TEST(RetainedRender, ARemovedContainerRepaintsWhereItsPartsShowed) {
    auto stage = std::make_shared<Stage>(W, H);
    auto blast = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Shape>> parts;
    // Position, size and alpha of four parts. Three small ones lie near the corners of the stage,
    // and the fourth, 160 wide, is at alpha 0, so the container's bounds are far larger than what
    // it shows.
    for (const auto& [x, y, size, alpha] : {std::tuple{20.0, 20.0, 10.0, 1.0}, std::tuple{280.0, 20.0, 10.0, 1.0},
                                            std::tuple{20.0, 200.0, 10.0, 0.5}, std::tuple{60.0, 40.0, 160.0, 0.0}}) {
        auto part = std::make_shared<Shape>();
        part->graphics().beginFill(0xFF8A00);
        part->graphics().drawRect(0, 0, size, size);
        part->setX(x);
        part->setY(y);
        part->setAlpha(alpha);
        blast->addChild(part);
        parts.push_back(part);
    }
    stage->addChild(blast);
    FrameRenderer renderer(W, H, 1);
    ASSERT_TRUE(renderer.renderFrame(*stage, nullptr));

    // Moved after the last frame and removed before the next, so the new place at 270 is never
    // drawn. The pixels to restore are at 280, and a repaint based on the part's present position
    // would miss some of them.
    parts[1]->setX(270);
    stage->removeChild(blast);
    ASSERT_TRUE(renderer.renderFrame(*stage, nullptr));
    std::int64_t area = 0;
    for (const IntRect& r : renderer.repainted())
        area += r.area();
    // Three squares of 10 with a pixel on each side make 432. The box the parts span is many times
    // larger, and the invisible part alone would add 25,600.
    EXPECT_LE(area, 3 * 12 * 12) << "the three fragments that showed";
    EXPECT_EQ(compare(*renderer.frame(), *fullRepaint(*stage, nullptr)).most, 0);
}

// A container whose lower part has stayed while translucent children change over it (a cell with
// a glowing animation and a fading label) keeps that part as one raster all the while, and shows
// in every frame what a whole repaint keeping the same part shows, and near what one drawing it
// object by object shows.
TEST(RetainedRender, TranslucentChildrenChangingOverAStillPartDrawAsAWholeRepaint) {
    struct Scene {
        std::shared_ptr<Stage> stage = std::make_shared<Stage>(W, H);
        std::shared_ptr<Sprite> cell = std::make_shared<Sprite>();
        std::shared_ptr<Shape> star = std::make_shared<Shape>();
        std::shared_ptr<Sprite> glow = std::make_shared<Sprite>();
        std::shared_ptr<Bitmap> label;
    };
    struct Case {
        const char* what;
        double offset;
        std::function<void(Scene&, int)> change;
    };
    const auto moving = [](Scene& s, int frame) {
        // The place repeats after 10 frames and the width after 7, so the star differs from one
        // frame to the next and the pair repeats only after 70.
        s.star->setX((frame % 10) * 1.5);
        s.star->setScaleX(1 + (frame % 7) * 0.1);
    };
    const Case cases[] = {
        {"a glow at alpha 0.6 moving", 0, moving},
        {"a glow at alpha 0.6 moving, off whole pixels", 0.25, moving},
        {"a label fading", 0, [](Scene& s, int frame) { s.label->setAlpha(1 - frame / 80.0); }},
        {"a glow moving and a label fading", 0.5,
         [&](Scene& s, int frame) {
             moving(s, frame);
             s.label->setAlpha(1 - frame / 80.0);
         }},
    };
    for (const Case& c : cases) {
        Scene s;
        s.stage->setColor(0x406080);
        // The still part: translucent layers with nothing opaque under them.
        for (int i = 0; i < 4; ++i) {
            auto layer = std::make_shared<Shape>();
            layer->graphics().beginFill(0xE0C060 + i * 0x151015, 0.2 + i * 0.15);
            // The layers have alphas of 0.2, 0.35, 0.5 and 0.65 and shrink inwards, so their
            // blending rounds several times and the raster of the four depends on being blended
            // among themselves first.
            layer->graphics().drawRoundRect(4 + i * 6, 4 + i * 3, 70 - i * 8, 40 - i * 5, 8);
            s.cell->addChild(layer);
        }
        s.star->graphics().beginFill(0xFFF6C8);
        s.star->graphics().drawCircle(0, 0, 18);
        s.star->setFilters({std::make_shared<GlowFilter>(0xFFE033, 1, 4, 4, 2)});
        s.glow->addChild(s.star);
        // The alpha belongs to the group around the star and not to the star, so the star and its
        // glow are first drawn together and then faded as one.
        s.glow->setAlpha(0.6);
        s.glow->setX(40);
        s.glow->setY(24);
        s.cell->addChild(s.glow);
        auto pixels = std::make_shared<BitmapData>(30, 12, true, 0xC0FFFFFF);
        pixels->fillRect({4, 2, 20, 8}, 0xFF20A020);
        s.label = std::make_shared<Bitmap>(pixels);
        s.label->setX(20);
        s.label->setY(10);
        s.cell->addChild(s.label);
        s.cell->setX(100 + c.offset);
        s.cell->setY(80 + c.offset);
        s.stage->addChild(s.cell);
        FrameRenderer renderer(W, H, 1);
        platform::render::FrameCheck check(W, H);
        std::vector<int> differing, notKept;
        const int settled = static_cast<int>(platform::render::SettledContainers::SETTLE_FRAMES) + 1;
        for (int frame = 0; frame < 3 * settled; ++frame) {
            c.change(s, frame);
            // The frame is drawn as an argument of the check, which gets the result along with the
            // renderer. This comparison has to come out alike in each frame, from the first on,
            // while the still part is not yet kept, and after it is.
            if (!check.check(renderer, renderer.renderFrame(*s.stage, nullptr), *s.stage, nullptr))
                differing.push_back(frame);
            // Before the still part has stayed long enough it cannot be kept, so this is asked
            // only from then on. Afterwards one frame without it would mean that the changes above
            // made the renderer let go of it.
            if (frame >= settled && !renderer.settled().keeps(*s.cell)) notKept.push_back(frame);
            EXPECT_LE(compare(*renderer.frame(), *fullRepaint(*s.stage, nullptr)).most,
                      platform::render::FrameCheck::ROUNDING)
                << c.what << ", frame " << frame;
        }
        EXPECT_EQ(differing, std::vector<int>{}) << c.what;
        EXPECT_EQ(notKept, std::vector<int>{}) << c.what;
    }
}

TEST(RetainedRender, ATranslucentStepOverOpaqueOnesInANewGroupRasterKeepsThemBeneath) {
    // In a group drawn whole into new or cleared pixels, the opaque drawings go down first and
    // the translucent one over them: around its shape, its raster's clear margin must show them.
    struct Case {
        const char* what;
        bool cached;
    };
    const Case cases[] = {{"cacheAsBitmap", true}, {"a container settled into one raster", false}};
    for (const Case& c : cases) {
        // The two cases build the same group and differ in how it becomes one raster: at once by
        // `cacheAsBitmap`, or by staying unchanged for long enough.
        auto stage = std::make_shared<Stage>(W, H);
        stage->setColor(0x000000);
        auto group = std::make_shared<Sprite>();
        for (int i = 0; i < 3; ++i) {
            auto layer = std::make_shared<Shape>();
            layer->graphics().beginFill(0xF0E8FF);
            layer->graphics().drawRoundRect(i, i, 100 - 2 * i, 100 - 2 * i, 10);
            group->addChild(layer);
        }
        auto booster = std::make_shared<Shape>();
        booster->graphics().beginFill(0xFFAA00);
        booster->graphics().drawCircle(50, 50, 20);
        booster->setAlpha(0.6);
        group->addChild(booster);
        group->setCacheAsBitmap(c.cached);
        group->setX(20);
        group->setY(20);
        stage->addChild(group);
        // A dot blinking beside the pixel looked at repaints it at every frame.
        auto blink = std::make_shared<Shape>();
        // The dot covers 53 to 59 both ways, and the pixel looked at is 52, 52. It is close enough
        // to be repainted with the dot while the dot itself does not colour it.
        blink->setX(56);
        blink->setY(56);
        stage->addChild(blink);
        FrameRenderer renderer(W, H, 1);
        std::vector<int> differing;
        // Twice the settling time, so the second case is seen both before and after the group
        // turns into one raster.
        for (int frame = 0; frame < 2 * static_cast<int>(platform::render::SettledContainers::SETTLE_FRAMES); ++frame) {
            blink->graphics().clear();
            blink->graphics().beginFill(frame % 2 ? 0x2060C0 : 0xC06020);
            blink->graphics().drawCircle(0, 0, 3);
            renderer.renderFrame(*stage, nullptr);
            // A corner of the circle's box, and a pixel of the card well away from the circle.
            if (renderer.frame()->getPixel32(20 + 32, 20 + 32) != renderer.frame()->getPixel32(20 + 10, 20 + 50))
                differing.push_back(frame);
        }
        // Pins the card's colour itself. Without it, the comparison in the loop would also pass if
        // both pixels were wrong in the same way.
        EXPECT_EQ(renderer.frame()->getPixel32(20 + 10, 20 + 50), 0xFFF0E8FFu) << c.what;
        EXPECT_EQ(differing, std::vector<int>{}) << c.what;
    }
}

// A container kept as one raster that loses children down to fewer than are ever kept is drawn
// child by child from then on, and repainted all over in that frame: where it was not, its pixels
// would stay those of the raster.
TEST(RetainedRender, AKeptContainerLeftWithFewChildrenIsRepaintedWhole) {
    // Eight faint circles around one centre are enough to be kept as one raster. The small white
    // square flies over that centre, so the container is met and redrawn in each frame while it
    // settles.
    auto stage = std::make_shared<Stage>(W, H);
    stage->setColor(0x404040);
    auto glow = std::make_shared<Sprite>();
    for (int i = 0; i < 8; ++i) {
        auto layer = std::make_shared<Shape>();
        layer->graphics().beginFill(0xFFE0A0, 0.2);
        layer->graphics().drawCircle(40, 40, 36 - 3 * i);
        glow->addChild(layer);
    }
    glow->setX(60);
    glow->setY(50);
    stage->addChild(glow);
    auto flying = std::make_shared<Shape>();
    flying->graphics().beginFill(0xFFFFFF);
    flying->graphics().drawRect(0, 0, 6, 6);
    stage->addChild(flying);
    FrameRenderer renderer(W, H, 1);
    const int settle = static_cast<int>(platform::render::SettledContainers::SETTLE_FRAMES);
    for (int frame = 0; frame <= settle + 2; ++frame) {
        flying->setX(100 + frame % 4);
        flying->setY(90);
        renderer.renderFrame(*stage, nullptr);
    }
    // Confirms that the container is kept with its eight children at this point. Otherwise the
    // removal below would start from the wrong state and prove nothing.
    ASSERT_EQ(renderer.settled().lastTold(*glow).children, 8u);
    // The inner five go: what they covered is damaged, the outer ring of the glow is not.
    while (glow->numChildren() > 3)
        glow->removeChildAt(3);
    // Taking index 3 again and again leaves the three largest circles, with radii 36, 33 and 30.
    // Those removed reached 27 at most, so a repaint of just their area would leave the outer ring
    // as the raster had it.
    ASSERT_TRUE(renderer.renderFrame(*stage, nullptr));
    EXPECT_EQ(renderer.settled().lastTold(*glow).children, 0u);
    const IntRect whole = IntRect::covering(glow->getBounds(stage.get()));
    // A single rectangle has to hold the whole glow, 72 by 72 pixels. This asks more than a union
    // would, since pieces that leave a gap could still have a union of the right size.
    EXPECT_TRUE(std::any_of(renderer.repainted().begin(), renderer.repainted().end(),
                            [&](const IntRect& r) { return r.contains(whole); }))
        << "the glow's " << whole.x << "," << whole.y << " " << whole.w << "x" << whole.h;
}

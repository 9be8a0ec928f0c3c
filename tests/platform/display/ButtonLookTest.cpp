// The pointer states of buttons as a player sees them: drawn through the retained renderer, a
// button under the pointer and a pressed one look different from a button at rest; and a pressed
// one, shown lower, still takes the pointer where it was put.
#include "platform/display/ButtonLook.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/FrameRenderer.h"

namespace {

using namespace platform::display;

class ButtonLookTest : public ::testing::Test {
protected:
    // The pixels of the 100 x 60 area at (20, 20) as the retained renderer draws them now.
    std::vector<std::uint32_t> drawn() {
        renderer.renderFrame(*stage, nullptr, false);
        std::vector<std::uint32_t> pixels;
        for (int y = 20; y < 80; ++y)
            for (int x = 20; x < 120; ++x)
                pixels.push_back(renderer.frame()->getPixel(x, y));
        return pixels;
    }
    DisplayObjectPtr fromArt(const char* symbol) {
        auto library = platform::art::ArtLibraryReader::read(R"({"library": "t", "symbols": {
            "Drawn": {"kind": "SimpleButton", "states": {
                "up": [{"shape": "roundRect", "width": 100, "height": 40, "corner": 14, "fill": "#46C04A"}],
                "over": [{"shape": "roundRect", "width": 100, "height": 40, "corner": 14, "fill": "#6AD86E"}],
                "down": [{"shape": "roundRect", "y": 2, "width": 100, "height": 40, "corner": 14, "fill": "#2E9234"}]}},
            "UpOnly": {"kind": "SimpleButton", "states": {
                "up": [{"shape": "roundRect", "width": 100, "height": 40, "corner": 14, "fill": "#46C04A"}]}}}})");
        space.define(library);
        return space.getDefinition(symbol)->create();
    }
    void place(const DisplayObjectPtr& button) {
        button->setX(20);
        button->setY(20);
        stage->addChild(button);
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 120);
    platform::render::FrameRenderer renderer{200, 120};
    platform::art::ClassSpace space;
};

// Each kind of button: at rest, under the pointer, pressed, released under the pointer, left.
TEST_F(ButtonLookTest, EveryKindOfButtonShowsOverAndDownStates) {
    auto sprite = [] {
        auto s = std::make_shared<Sprite>();
        s->graphics().beginFill(0x3FA9F5);
        s->graphics().drawRoundRect(0, 0, 100, 40, 14);
        s->graphics().endFill();
        s->setButtonMode(true);
        return DisplayObjectPtr(s);
    };
    struct Case {
        const char* name;
        DisplayObjectPtr button;
    } cases[] = {{"art with its own states", fromArt("Drawn")},
                 {"art with an up state only", fromArt("UpOnly")},
                 {"sprite in button mode", sprite()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stage->removeChildren();
        place(c.button);
        const auto rest = drawn();
        stage->handleMouseMove(70, 40);
        const auto over = drawn();
        EXPECT_NE(over, rest) << "the pointer over it shows";
        stage->handleMouseDown(70, 40);
        const auto down = drawn();
        EXPECT_NE(down, rest) << "a press shows";
        EXPECT_NE(down, over);
        stage->handleMouseUp(70, 40);
        EXPECT_EQ(drawn(), over) << "let go under the pointer: over again";
        stage->handleMouseMove(190, 110);
        EXPECT_EQ(drawn(), rest) << "left: at rest again";
    }
}

// The look lies over the sprite's own colour and place, and gives them back.
TEST_F(ButtonLookTest, ASpritesOwnColourAndPlaceAreKept) {
    auto button = std::make_shared<Sprite>();
    button->graphics().beginFill(0xE5493E);
    button->graphics().drawRect(0, 0, 100, 40);
    button->graphics().endFill();
    button->setButtonMode(true);
    place(button);
    const ColorTransform greyed{0.5, 0.5, 0.5, 0.6};
    button->setColorTransform(greyed);

    stage->handleMouseMove(70, 40);
    EXPECT_EQ(button->colorTransform(), ButtonLook::OVER.concat(greyed));
    stage->handleMouseDown(70, 40);
    EXPECT_DOUBLE_EQ(button->y(), 20 + ButtonLook::DOWN_OFFSET);
    stage->handleMouseUp(70, 40);
    EXPECT_DOUBLE_EQ(button->y(), 20) << "back in its place";
    stage->handleMouseMove(190, 110);
    EXPECT_EQ(button->colorTransform(), greyed) << "its own colour again";

    // A colour the program sets under the pointer is the sprite's from then on.
    stage->handleMouseMove(70, 40);
    button->setColorTransform(ColorTransform{});
    stage->handleMouseMove(190, 110);
    EXPECT_TRUE(button->colorTransform().isIdentity());
    stage->handleMouseMove(70, 40);
    button->setY(30);
    stage->handleMouseDown(70, 45);
    EXPECT_DOUBLE_EQ(button->y(), 30 + ButtonLook::DOWN_OFFSET) << "pressed from where the program put it";
    stage->handleMouseUp(70, 45);
    EXPECT_DOUBLE_EQ(button->y(), 30);
    button->setY(20);
    // A press let go elsewhere ends: coming back shows over, not down.
    stage->handleMouseDown(70, 40);
    stage->handleMouseMove(190, 110);
    stage->handleMouseUp(190, 110);
    stage->handleMouseMove(70, 40);
    EXPECT_EQ(button->colorTransform(), ButtonLook::OVER);
    EXPECT_DOUBLE_EQ(button->y(), 20);
}

// A button of three parts that each take the pointer, two side by side over one across: pressed,
// it shows lower, and what is under the pointer must still be what was there at the press.
class PressedButtonTest : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override { build(); }
    // A fresh button in a holder at (20, 20) scaled by the parameter.
    void build() {
        stage->removeChildren();
        clicks.clear();
        rollOuts = 0;
        holder = std::make_shared<Sprite>();
        holder->setX(20);
        holder->setY(20);
        holder->setScaleX(GetParam());
        holder->setScaleY(GetParam());
        stage->addChild(holder);
        button = std::make_shared<Sprite>();
        button->setButtonMode(true);
        holder->addChild(button);
        left = part(0, 0, 40, 20);
        right = part(40, 0, 40, 20);
        bottom = part(0, 20, 80, 20);
        button->addEventListener(MouseEvent::CLICK, [this](platform::events::Event& e) {
            const auto& me = static_cast<MouseEvent&>(e);
            clicks.push_back({e.target(), {me.localX, me.localY}});
        });
        button->addEventListener(MouseEvent::ROLL_OUT, [this](platform::events::Event&) { ++rollOuts; });
    }
    static SpritePtr rect(double x, double y, double w, double h) {
        auto s = std::make_shared<Sprite>();
        s->graphics().beginFill(0x46C04A);
        s->graphics().drawRect(x, y, w, h);
        s->graphics().endFill();
        return s;
    }
    SpritePtr part(double x, double y, double w, double h) {
        auto s = rect(x, y, w, h);
        button->addChild(s);
        return s;
    }
    // Pressed and let go at one place, the pointer still or jittering in between.
    void tap(const Point& p, bool jitter) {
        stage->handleMouseMove(p.x, p.y);
        stage->handleMouseDown(p.x, p.y);
        heldAt = button->y();
        if (jitter) stage->handleMouseMove(p.x, p.y);
        stage->handleMouseUp(p.x, p.y);
    }
    // The stage point of a point in the button's space, as the program placed the button.
    Point at(double x, double y) const { return button->localToGlobal({x, y}); }

    struct Click {
        platform::events::EventDispatcher* target;
        Point local;
    };
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(240, 160);
    SpritePtr holder, button, left, right, bottom;
    std::vector<Click> clicks;
    int rollOuts = 0;
    double heldAt = 0;  // the button's y while the last tap held it
};

// A tap near any edge of a part: one click on the part pressed, at the point tapped, and the
// pointer never left the button.
TEST_P(PressedButtonTest, ATapClicksThePartItLandsOnNearAnyEdge) {
    struct Case {
        double x, y;  // in the button's space
        SpritePtr part;
        const char* what;
    };
    const Case cases[] = {
        {20, 0.5, left, "the button's top edge, 0 px in"},
        {20, 1.5, left, "the button's top edge, 1 px in"},
        {20, 2.5, left, "the button's top edge, 2 px in"},
        {60, 0.5, right, "the right part's top edge"},
        {20, 20.5, bottom, "the bottom part's top edge under the left part, 0 px in"},
        {20, 21.5, bottom, "the bottom part's top edge, 1 px in"},
        {60, 22.5, bottom, "the bottom part's top edge under the right part, 2 px in"},
        {60, 19.5, right, "the right part's bottom edge over the bottom part"},
        {20, 39.5, bottom, "the button's bottom edge"},
        {39.5, 10, left, "the left part's edge beside the right part"},
        {40.5, 10, right, "the right part's edge beside the left part"},
    };
    for (const auto& c : cases)
        for (const bool jitter : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (jitter ? ", jittering" : ", still"));
            clicks.clear();
            rollOuts = 0;
            tap(at(c.x, c.y), jitter);
            EXPECT_GT(heldAt, 0) << "the press shows";
            EXPECT_EQ(clicks.size(), 1u);
            if (clicks.size() != 1) continue;
            EXPECT_EQ(clicks[0].target, c.part.get());
            EXPECT_NEAR(clicks[0].local.x, c.x, 1e-9);
            EXPECT_NEAR(clicks[0].local.y, c.y, 1e-9) << "where the part was tapped, not where it shows";
            EXPECT_EQ(rollOuts, 0);
            EXPECT_EQ(button->y(), 0);
        }
}

// A press that ends elsewhere is no click: off the button (however close), on another of its
// parts, or after a drag away that does not come back. The button is rolled out of only when the
// pointer leaves it.
TEST_P(PressedButtonTest, APressLetGoElsewhereIsNoClick) {
    struct Case {
        Point down, up;
        std::vector<Point> moves;
        std::size_t clicks;
        int rollOuts;
        const char* what;
    };
    const Case cases[] = {
        {at(20, 0.5), at(20, -0.5), {}, 0, 1, "let go just above the button"},
        {at(20, 39.5), at(20, 40.5), {}, 0, 1, "let go just under the button"},
        {at(20, 10), at(20, 30), {}, 0, 0, "let go on another part"},
        {at(20, 10), at(100, 60), {at(100, 60)}, 0, 1, "dragged off and let go off the button"},
        {at(20, 10), at(20, 10), {at(100, 60), at(20, 10)}, 1, 1, "dragged off and back onto the part"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        rollOuts = 0;
        stage->handleMouseDown(c.down.x, c.down.y);
        for (const Point& m : c.moves)
            stage->handleMouseMove(m.x, m.y);
        stage->handleMouseUp(c.up.x, c.up.y);
        EXPECT_EQ(clicks.size(), c.clicks);
        EXPECT_EQ(rollOuts, c.rollOuts);
        stage->handleMouseMove(230, 150);
        EXPECT_EQ(button->y(), 0);
    }
}

// Where a hit area or a mask decides what takes the pointer, the press moves neither it nor what
// it is tested against.
TEST_P(PressedButtonTest, HitAreasAndMasksSeeThePressedButtonWhereItWasPut) {
    // A list's window: the mask stays put while the button is pressed.
    auto inAWindow = [this] {
        auto window = rect(0, 0, 80, 30);
        holder->addChild(window);
        button->setMask(window);
    };
    struct Case {
        std::function<void()> shape;
        Point tap;  // in the button's space
        bool clicks;
        const char* what;
    };
    const Case cases[] = {
        {[this] { button->setHitArea(part(0, 0, 80, 40)); },
         {20, 0.5},
         true,
         "a hit area of the button's own, at its top edge"},
        {[this] { left->setMask(part(0, 0, 40, 20)); },
         {20, 0.5},
         true,
         "a part masked by a shape of the button, at its top edge"},
        {inAWindow, {20, 29.5}, true, "a button masked by a shape beside it, just inside the mask's bottom edge"},
        {inAWindow, {20, 30.5}, false, "a button masked by a shape beside it, just outside the mask"},
    };
    for (const auto& c : cases)
        for (const bool jitter : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (jitter ? ", jittering" : ", still"));
            build();
            c.shape();
            tap(at(c.tap.x, c.tap.y), jitter);
            EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u);
            EXPECT_EQ(heldAt > 0, c.clicks) << "pressed where it takes the pointer";
            EXPECT_EQ(rollOuts, 0);
        }
}

INSTANTIATE_TEST_SUITE_P(AtStageScaleAndDoubled, PressedButtonTest, ::testing::Values(1.0, 2.0));

}  // namespace

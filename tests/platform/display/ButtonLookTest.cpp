// The pointer states of buttons as a player sees them: drawn through the retained renderer, a
// button under the pointer and a pressed one look different from a button at rest.
#include "platform/display/ButtonLook.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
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

}  // namespace

/*
 * Exercises the display helpers on small trees built in memory: cloning, parsing rectangles and
 * points, searching for a bitmap, copying pixels, and setting button texts and fonts. A case
 * builds its source objects, calls a helper and reads the result back through getters or pixels.
 * Refused input is checked through the log as well: the case notes the log's size first and
 * searches from there, since earlier cases may have left the same text in it. The font case works
 * on an installed test environment and has to uninstall it at its end.
 */
#include <gtest/gtest.h>

#include "core/TestEnvironment.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/DisplayHelpers.h"
#include "core/utils/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

namespace ButtonTexts = core::ButtonTexts;
namespace DisplayHelpers = core::DisplayHelpers;
namespace Log = core::Log;
using namespace platform::display;

namespace {

// The square's corner lies at (x, y) in the sprite's own coordinates while the sprite stays
// unmoved, so an offset shows in its bounds and not in its position.
std::shared_ptr<Sprite> square(double x, double y, double size, std::uint32_t color) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(x, y, size, size);
    s->graphics().endFill();
    return s;
}

// A display class of the game's own, which a copy cannot be made of.
class GameArt : public Sprite {};

// Goes through a reference to the object, so typeid names the class it was made as and not the
// pointer's declared type. The pointer must not be null.
const std::type_info& classOf(const DisplayObjectPtr& object) {
    const DisplayObject& held = *object;
    return typeid(held);
}

TEST(UtilitiesDisplay, ACloneIsANewObjectOfTheSameClassWithTheSourcesSettings) {
    auto parent = std::make_shared<Sprite>();
    auto source = square(0, 0, 10, 0xFF0000FF);
    auto child = square(0, 0, 5, 0xFF00FF00);
    source->addChild(child);
    parent->addChild(source);
    // The source sits at index 0 and this sprite at 1, so a clone found last, at index 2, was
    // appended and not inserted next to its source.
    parent->addChild(std::make_shared<Sprite>());
    source->setName("slot");
    source->setX(12);
    source->setY(-4);
    // Scale and rotation are set together, so a clone that took over just one of them would differ
    // in the matrix's a or b.
    source->setScaleX(2);
    source->setRotation(30);
    source->setAlpha(0.5);
    source->setVisible(false);
    source->setMouseEnabled(false);
    source->setMouseChildren(false);
    source->setButtonMode(true);
    source->setCacheAsBitmap(true);
    source->setColorTransform(ColorTransform(0.5, 1, 1, 1, 10));
    auto glow = std::make_shared<GlowFilter>(0x00FF00);
    source->setFilters({glow});

    auto clone = std::dynamic_pointer_cast<Sprite>(DisplayHelpers::cloneDisplayObject(*source, true));
    ASSERT_TRUE(clone);
    EXPECT_NE(clone, source);
    EXPECT_EQ(classOf(clone), typeid(Sprite));
    EXPECT_EQ(clone->name(), "slot");
    EXPECT_EQ(clone->matrix().tx, source->matrix().tx);
    EXPECT_EQ(clone->matrix().a, source->matrix().a);
    EXPECT_EQ(clone->matrix().b, source->matrix().b);
    EXPECT_DOUBLE_EQ(clone->rotation(), 30);
    EXPECT_EQ(clone->y(), -4);
    EXPECT_EQ(clone->alpha(), 0.5);
    EXPECT_FALSE(clone->visible());
    EXPECT_FALSE(clone->mouseEnabled());
    EXPECT_FALSE(clone->mouseChildren());
    EXPECT_TRUE(clone->buttonMode());
    EXPECT_TRUE(clone->cacheAsBitmap());
    EXPECT_EQ(clone->colorTransform().redMultiplier, 0.5);
    EXPECT_EQ(clone->colorTransform().redOffset, 10);
    ASSERT_EQ(clone->filters().size(), 1u);
    EXPECT_NE(clone->filters()[0], glow) << "the filters are copies";
    auto copied = std::dynamic_pointer_cast<GlowFilter>(clone->filters()[0]);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->color, 0x00FF00u);
    EXPECT_EQ(clone->numChildren(), 0u) << "children belong to the source";
    EXPECT_EQ(child->parent(), source.get());
    EXPECT_EQ(clone->parent(), parent.get());
    EXPECT_EQ(parent->getChildAt(parent->numChildren() - 1), clone);
    EXPECT_EQ(source->parent(), parent.get());

    // The source does have a parent here, so the null shows that the second argument defaults to
    // not adding. The orphan below asks to be added but has no parent to go to, and a clone still
    // comes back.
    EXPECT_EQ(DisplayHelpers::cloneDisplayObject(*source)->parent(), nullptr) << "added only when asked";
    Sprite orphan;
    EXPECT_EQ(DisplayHelpers::cloneDisplayObject(orphan, true)->parent(), nullptr);
}

TEST(UtilitiesDisplay, ClonesTakeTheirClassesOwnProperties) {
    auto pixels = std::make_shared<BitmapData>(4, 4, true, 0xFF112233);
    Bitmap bitmap(pixels, true);
    auto bitmapClone = std::dynamic_pointer_cast<Bitmap>(DisplayHelpers::cloneDisplayObject(bitmap));
    ASSERT_TRUE(bitmapClone);
    // The pointers are equal: the clone shows the same pixel data and not a copy, so a later
    // change to those pixels concerns both bitmaps.
    EXPECT_EQ(bitmapClone->bitmapData(), pixels);
    EXPECT_TRUE(bitmapClone->smoothing());

    TextField field;
    field.setWidth(120);
    field.setHeight(30);
    field.setWordWrap(true);
    field.setBorder(true);
    field.setText("Jackpot");
    // Scaling comes after the size, so a copy that took a scaled width and then scaled it again
    // would end up wider than the field.
    field.setScaleX(2);
    auto text = std::dynamic_pointer_cast<TextField>(DisplayHelpers::cloneDisplayObject(field));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Jackpot");
    EXPECT_TRUE(text->wordWrap());
    EXPECT_TRUE(text->border());
    EXPECT_EQ(text->scaleX(), 2);
    EXPECT_EQ(text->width(), field.width()) << "the box is not scaled twice";
    EXPECT_EQ(text->height(), field.height());

    auto up = std::make_shared<Sprite>();
    SimpleButton button(up);
    button.setEnabled(false);
    auto buttonClone = std::dynamic_pointer_cast<SimpleButton>(DisplayHelpers::cloneDisplayObject(button));
    ASSERT_TRUE(buttonClone);
    EXPECT_EQ(buttonClone->upState(), up);
    EXPECT_FALSE(buttonClone->enabled());

    MovieClip clip;
    EXPECT_EQ(classOf(DisplayHelpers::cloneDisplayObject(clip)), typeid(MovieClip));
    Shape shape;
    EXPECT_EQ(classOf(DisplayHelpers::cloneDisplayObject(shape)), typeid(Shape));

    auto since = Log::logTraces().size();
    GameArt art;
    // GameArt derives from Sprite, so a check by dynamic_cast alone would accept it and give back
    // a plain Sprite. Null and a log line are expected instead.
    EXPECT_EQ(DisplayHelpers::cloneDisplayObject(art), nullptr);
    EXPECT_NE(Log::logTraces().find("no copy can be made of a", since), std::string::npos);
}

TEST(UtilitiesDisplay, RectanglesAndPointsFromText) {
    // A space after a comma and a fraction are both accepted.
    Rectangle r = DisplayHelpers::parseRectangle("10, 20,30,40.5");
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 20);
    EXPECT_EQ(r.width, 30);
    EXPECT_EQ(r.height, 40.5);
    EXPECT_EQ(DisplayHelpers::parsePoint("-3,4"), Point(-3, 4));
    auto since = Log::logTraces().size();
    // Too few numbers, letters or a gap between commas reject the whole text: "1,,3,4" must not
    // come out as 1, 0, 3, 4.
    for (const char* bad : {"", "1,2,3", "a,b,c,d", "1,,3,4"}) {
        Rectangle empty = DisplayHelpers::parseRectangle(bad);
        EXPECT_TRUE(empty.isEmpty() && empty.x == 0 && empty.y == 0) << bad;
    }
    EXPECT_EQ(DisplayHelpers::parsePoint("7"), Point(0, 0));
    EXPECT_NE(Log::logTraces().find("not a rectangle", since), std::string::npos);
    EXPECT_NE(Log::logTraces().find("not a point", since), std::string::npos);
}

TEST(UtilitiesDisplay, FindBitmapSearchesThreeLevelsDepthFirst) {
    auto root = std::make_shared<Sprite>();
    auto level1 = std::make_shared<Sprite>();
    auto level2 = std::make_shared<Sprite>();
    auto level3 = std::make_shared<Sprite>();
    root->addChild(level1);
    level1->addChild(level2);
    level2->addChild(level3);
    auto deep = std::make_shared<Bitmap>();
    level3->addChild(deep);
    // Level 1 is root's own children, so deep, a child of level3, lies on level 4, one past the
    // default depth.
    EXPECT_EQ(DisplayHelpers::findBitmap(root), nullptr) << "a fourth level is not searched";
    auto third = std::make_shared<Bitmap>();
    level2->addChild(third);
    EXPECT_EQ(DisplayHelpers::findBitmap(root), third);
    // level3 was added to level2 before third, so once the depth allows it the search enters
    // level3 and meets deep first.
    EXPECT_EQ(DisplayHelpers::findBitmap(root, 4), deep) << "depth-first, in child order";
    auto first = std::make_shared<Bitmap>();
    // Although it lies nearest to root, this bitmap comes after level1 among root's children, so
    // the four-level search finishes level1's branch and finds deep. With one level, level1 is not
    // entered and this one is found.
    root->addChild(first);
    EXPECT_EQ(DisplayHelpers::findBitmap(root, 4), deep);
    EXPECT_EQ(DisplayHelpers::findBitmap(root, 1), first);
}

TEST(UtilitiesDisplay, ImagesAreCopiedAtTheObjectsSize) {
    auto s = square(0, 0, 10, 0xFF0000);
    auto copy = DisplayHelpers::duplicateImage(*s);
    ASSERT_TRUE(copy->bitmapData());
    EXPECT_EQ(copy->bitmapData()->width(), 10);
    // The fill colour 0xFF0000 has no alpha bits, yet the pixel reads back opaque, as 0xFFFF0000.
    EXPECT_EQ(copy->bitmapData()->getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_TRUE(copy->smoothing());
    EXPECT_FALSE(DisplayHelpers::duplicateImage(Sprite())->bitmapData()) << "nothing to copy gives an empty bitmap";

    auto offset = square(20, 30, 10, 0x00FF00);
    auto part = DisplayHelpers::copyImagePart(*offset);
    EXPECT_EQ(part->width(), 10);
    EXPECT_EQ(part->getPixel32(0, 0), 0xFF00FF00u) << "shifted by the bounds' position";
    // The square covers x 20 to 30 and y 30 to 40. With the corner at (25, 35), target pixel (2,
    // 2) is point (27, 37), inside the square, and (7, 7) is (32, 42), outside it.
    Rectangle corner{25, 35, 10, 10};
    auto target = std::make_shared<BitmapData>(10, 10, true, 0);
    DisplayHelpers::copyImagePart(*offset, &corner, target);
    EXPECT_EQ(target->getPixel32(2, 2), 0xFF00FF00u);
    EXPECT_EQ(target->getPixel32(7, 7) >> 24, 0u) << "outside the object stays transparent";
}

// Puts a square at index 0, the text field at index 1 and extraOnTop squares above it. The field's
// index is therefore fixed, while its distance from the top equals the argument.
std::shared_ptr<Sprite> stateWithText(int extraOnTop) {
    auto state = std::make_shared<Sprite>();
    state->addChild(square(0, 0, 5, 0));
    state->addChild(std::make_shared<TextField>());
    for (int i = 0; i < extraOnTop; ++i)
        state->addChild(square(0, 0, 5, 0));
    return state;
}

// The state must really be a Sprite, since that cast is unchecked. A child that is not a text
// field gives null.
std::shared_ptr<TextField> textAt(const DisplayObjectPtr& state, std::size_t index) {
    return std::dynamic_pointer_cast<TextField>(std::static_pointer_cast<Sprite>(state)->getChildAt(index));
}

TEST(UtilitiesDisplay, ButtonTextsGoIntoEveryState) {
    SimpleButton button(stateWithText(1), stateWithText(1), stateWithText(1));
    ButtonTexts::setBtnText(button, "PLAY");
    for (const auto* state : {&button.upState(), &button.overState(), &button.downState()}) {
        EXPECT_EQ(textAt(*state, 1)->text(), "PLAY");
    }
    SimpleButton top(stateWithText(0), stateWithText(0), stateWithText(0));
    // The field is the topmost child here, and the last argument of 0 goes with that. The call
    // above, with the defaults, finds a field that has one child over it.
    ButtonTexts::setBtnText(top, "TOP", "", 0, true, false, 0);
    EXPECT_EQ(textAt(top.downState(), 1)->text(), "TOP");

    // Wraps a state in another sprite, so the field lies one level deeper: child 0 of the outer
    // sprite, then child 1. Format 1 has to reach it there. Calling the lambda once per state
    // gives the three states separate trees.
    auto nested = [] {
        auto outer = std::make_shared<Sprite>();
        outer->addChild(stateWithText(0));
        return outer;
    };
    SimpleButton formatOne(nested(), nested(), nested());
    ButtonTexts::setBtnText(formatOne, "ONE", "", 1);
    auto inner =
        std::static_pointer_cast<Sprite>(std::static_pointer_cast<Sprite>(formatOne.overState())->getChildAt(0));
    EXPECT_EQ(textAt(inner, 1)->text(), "ONE");

    auto since = Log::logTraces().size();
    // An unknown format must leave the texts alone, so the field still reads PLAY from the first
    // call.
    ButtonTexts::setBtnText(button, "X", "", 7);
    EXPECT_EQ(textAt(button.upState(), 1)->text(), "PLAY");
    EXPECT_NE(Log::logTraces().find("Utilities.setBtnText - unhandled buttonFormat - 7", since), std::string::npos);

    std::vector<std::string> names;
    // Comparing the collected names as a vector pins the visiting order as well as the names.
    ButtonTexts::executeOnBtnStates(
        button, [&](const DisplayObjectPtr&, const std::string& n) { names.push_back(n); }, true);
    EXPECT_EQ(names, (std::vector<std::string>{"up", "over", "down"}));
}

TEST(UtilitiesDisplay, SetFontTakesTheFamilyFromTheEnvironment) {
    auto env = coretest::TestEnvironment::install();
    env->set("FONT_DEFAULT", "DejaVu Sans");
    env->set("FONT_CHAT", "DejaVu Sans Mono");
    TextField field;
    field.setText("hello");
    ButtonTexts::setFont(field);
    EXPECT_EQ(field.getTextFormat().font, "DejaVu Sans");
    EXPECT_EQ(field.getTextFormat().bold, false);
    EXPECT_FALSE(field.embedFonts());
    EXPECT_FALSE(field.mouseEnabled());
    // Carries a size of 30 and leaves its first field unset. The result then draws on two sources:
    // the family from the FONT_CHAT entry and the size from this format.
    TextFormat big(std::nullopt, 30.0);
    ButtonTexts::setFont(field, "FONT_CHAT", true, true, &big);
    EXPECT_EQ(field.getTextFormat().font, "DejaVu Sans Mono");
    EXPECT_EQ(field.getTextFormat().size, 30.0);
    EXPECT_EQ(field.getTextFormat().bold, true);
    coretest::TestEnvironment::uninstall();
}

}  // namespace

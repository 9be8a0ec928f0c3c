#include <gtest/gtest.h>

#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/Sprite.h"

using namespace platform::art;

namespace {

const char* kLibrary = R"({
  "library": "popups",
  "symbols": {
    "POPUP_2x": {
      "kind": "Sprite", "width": 400, "height": 300,
      "children": [
        {"name": "bg", "shape": "roundRect", "width": 400, "height": 300, "corner": 20, "fill": "#204080"},
        {"name": "titleTxt", "text": "Title", "x": 20, "y": 10, "size": 24, "color": "0xFFFFFF"},
        {"name": "contents", "y": 60, "children": [
          {"name": "btn1", "symbol": "BTN_2x", "x": 40}
        ]}
      ]
    },
    "BTN_2x": {"kind": "SimpleButton", "states": {"up": [{"shape": "rect", "width": 80, "height": 30}]}},
    "CLIP_2x": {"kind": "MovieClip", "frames": 10, "labels": {"end": 10, "start": 1},
                "children": [{"name": "star", "shape": "circle", "width": 10, "frames": [2, 5]}]},
    "PIC_2x": {"kind": "Bitmap", "width": 64, "height": 64, "image": "pics/guest.png"}
  }
})";

}  // namespace

TEST(ArtLibraryReader, ReadsSymbolsKindsPartsAndLabels) {
    std::string error;
    auto library = ArtLibraryReader::read(kLibrary, &error);
    ASSERT_TRUE(library) << error;
    EXPECT_EQ(library->name(), "popups");
    ASSERT_EQ(library->symbols().size(), 4u);

    auto popup = library->find("POPUP_2x");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->kind, SymbolKind::Sprite);
    ASSERT_EQ(popup->children.size(), 3u);
    EXPECT_EQ(popup->children[0].kind, ArtNode::Kind::Shape);
    EXPECT_EQ(popup->children[0].shape, ArtNode::ShapeType::RoundRect);
    EXPECT_EQ(popup->children[0].fill, 0x204080u);
    EXPECT_EQ(popup->children[1].kind, ArtNode::Kind::Text);
    EXPECT_EQ(popup->children[1].color, 0xFFFFFFu);
    EXPECT_EQ(popup->children[2].children[0].symbol, "BTN_2x");

    auto clip = library->find("CLIP_2x");
    EXPECT_EQ(clip->kind, SymbolKind::MovieClip);
    EXPECT_EQ(clip->frames, 10);
    ASSERT_EQ(clip->labels.size(), 2u);
    EXPECT_EQ(clip->labels[0], (std::pair<std::string, int>{"start", 1}));
    EXPECT_EQ(clip->children[0].firstFrame, 2);
    EXPECT_EQ(clip->children[0].lastFrame, 5);

    EXPECT_EQ(library->find("BTN_2x")->up.size(), 1u);
    EXPECT_EQ(library->find("PIC_2x")->bitmap.src, "pics/guest.png");
}

TEST(ArtLibraryReader, RefusesBrokenDocumentsWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"not json", "not JSON"},
        {"[]", "not an object"},
        {R"({"symbols": 3})", "\"symbols\""},
        {R"({"symbols": {"A": {"kind": "Script"}}})", "unknown kind"},
        {R"({"symbols": {"A": {"children": [{"shape": "star"}]}}})", "unknown shape"},
        {R"({"symbols": {"A": {"children": [{"x": "ten"}]}}})", "\"x\" is not a number"},
        {R"({"symbols": {"A": {"children": [{"alpha": 2}]}}})", "out of range"},
        {R"({"symbols": {"A": {"children": [{"fill": "#12"}]}}})", "not a colour"},
        {R"({"symbols": {"A": {"children": [{"image": "../../etc/passwd"}]}}})", "leaves the library"},
        {R"({"symbols": {"A": {"children": [{"image": "/etc/passwd"}]}}})", "leaves the library"},
        {R"({"symbols": {"A": {"kind": "Bitmap", "image": "http://x/y.png"}}})", "leaves the library"},
        {R"({"symbols": {"A": {"kind": "MovieClip", "frames": 3, "labels": {"x": 4}}}})", "not on a frame"},
        {R"({"symbols": {"A": {"children": [{"frames": [5, 2]}]}}})", "\"frames\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ArtLibraryReader::read(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(ArtLibraryReader, RefusesNestingBeyondTheLimit) {
    std::string text = R"({"symbols": {"A": {"children": [)";
    for (int i = 0; i < ArtLibraryReader::kMaxDepth + 2; ++i) text += R"({"children": [)";
    for (int i = 0; i < ArtLibraryReader::kMaxDepth + 2; ++i) text += "]}";
    text += "]}}}";
    std::string error;
    EXPECT_FALSE(ArtLibraryReader::read(text, &error));
    EXPECT_NE(error.find("too deep"), std::string::npos) << error;
}

TEST(ClassSpace, FirstDefinitionOfANameStays) {
    ClassSpace space;
    auto first = ArtLibraryReader::read(R"({"symbols": {"A": {"width": 1}, "B": {}}})");
    auto second = ArtLibraryReader::read(R"({"symbols": {"A": {"width": 2}, "C": {}}})");
    EXPECT_EQ(space.define(first), 2u);
    EXPECT_EQ(space.define(second), 1u);
    EXPECT_EQ(space.getDefinition("A")->definition().width, 1);
    EXPECT_TRUE(space.hasDefinition("C"));
    EXPECT_FALSE(space.hasDefinition("D"));
}

TEST(ClassSpace, CreatesInstancesWithNamedPartsAndStopsSelfNesting) {
    ClassSpace space;
    space.define(ArtLibraryReader::read(kLibrary));
    space.define(ArtLibraryReader::read(R"({"symbols": {"LOOP": {"children": [{"name": "me", "symbol": "LOOP"}]}}})"));
    auto popup = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        space.getDefinition("POPUP_2x")->create());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->getChildByName("titleTxt"));
    auto contents = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        popup->getChildByName("contents"));
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->getChildByName("btn1"));
    EXPECT_TRUE(space.getDefinition("LOOP")->create());
}

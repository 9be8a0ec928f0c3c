/*
 * Checks the path from a JSON art library to drawn objects. ArtLibraryReader turns the text into
 * symbol definitions or fails with a reason, ClassSpace registers them by name, and getDefinition
 * followed by create builds a display object that the tests inspect, play or draw into a bitmap to
 * read its pixels. ArtLoader turns raw bytes into a picture or a registered library, and
 * ImageDecoder is tried on JPEG data. A library has to be defined in a space before its symbols
 * can be created, and the tests that need a space make their own, so names from one do not reach
 * another.
 */
#include <gtest/gtest.h>

#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ArtLoader.h"
#include "platform/art/ClassSpace.h"
#include "platform/art/ImageDecoder.h"
#include "platform/art/LibraryRoot.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/JpegEncoder.h"
#include "platform/render/PngEncoder.h"

using namespace platform::art;

namespace {

// Several tests lean on details of this text: colours are written both as "#204080" and as
// "0xFFFFFF", the labels stand out of frame order, a part refers to another symbol by name, and
// the bitmap names a file that is not there.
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
    // Stops the test before a null library is dereferenced and prints the reader's reason.
    ASSERT_TRUE(library) << error;
    EXPECT_EQ(library->name(), "popups");
    ASSERT_EQ(library->symbols().size(), 4u);

    auto popup = library->find("POPUP_2x");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->kind, SymbolKind::Sprite);
    // Asserted, not just expected, because the lines below index into the list.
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
    // "end" is written first in the document, yet "start" comes first here: labels are ordered by
    // frame, 1 before 10.
    EXPECT_EQ(clip->labels[0], (std::pair<std::string, int>{"start", 1}));
    // "frames": [2, 5] is a range given by its first and last frame, not a list of two frames.
    EXPECT_EQ(clip->children[0].firstFrame, 2);
    EXPECT_EQ(clip->children[0].lastFrame, 5);

    EXPECT_EQ(library->find("BTN_2x")->up.size(), 1u);
    EXPECT_EQ(library->find("PIC_2x")->bitmap.src, "pics/guest.png");
}

// The reader has to return nothing and also say why. Some faults are in the numbers: two points
// are too few for a polygon, and three coordinates do not pair up into points; label frame 4 is
// past the end of a 3-frame clip; the range [5, 2] runs backwards; a glow blur is refused at 500
// as well as at -1.
TEST(ArtLibraryReader, RefusesBrokenDocumentsWithAReason) {
    struct Case {
        const char* text;
        // A fragment that the error has to contain, not the whole message, so the wording around
        // it can change without touching the table.
        const char* reason;
    } cases[] = {
        {"not json", "not JSON"},
        {"[]", "not an object"},
        {R"({"symbols": 3})", "\"symbols\""},
        {R"({"symbols": {"A": {"kind": "Script"}}})", "unknown kind"},
        {R"({"symbols": {"A": {"children": [{"shape": "cloud"}]}}})", "unknown shape"},
        {R"({"symbols": {"A": {"children": [{"shape": "hexagon"}]}}})", "unknown shape"},
        {R"({"symbols": {"A": {"children": [{"shape": "polygon", "points": [0, 0, 4, 4]}]}}})", "three or more"},
        {R"({"symbols": {"A": {"children": [{"shape": "polygon", "points": [0, 0, 5]}]}}})", "polygon"},
        {R"({"symbols": {"A": {"children": [{"shape": "star", "points": 2}]}}})", "out of range"},
        {R"({"symbols": {"A": {"children": [{"shape": "star", "points": 4.5}]}}})", "whole number"},
        {R"({"symbols": {"A": {"children": [{"shape": "rect", "gradient": {"colors": ["#FF0000"]}}]}}})", "2 to 16"},
        {R"({"symbols": {"A": {"children": [{"shape": "rect", "gradient": {"type": "conic", "colors": [1, 2]}}]}}})",
         "unknown gradient"},
        {R"({"symbols": {"A": {"children": [{"shape": "rect", "gradient": {"colors": [1, 2], "alphas": [1]}}]}}})",
         "differ in length"},
        {R"({"symbols": {"A": {"children": [{"glow": {"blur": -1}}]}}})", "out of range"},
        {R"({"symbols": {"A": {"children": [{"text": "x", "glow": {"blur": 500}}]}}})", "out of range"},
        {R"({"symbols": {"A": {"kind": "MovieClip", "stops": "glow"}}})", "\"stops\""},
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
        // A new string for each text, so a reason left by the case before cannot pass for this
        // one.
        std::string error;
        EXPECT_FALSE(ArtLibraryReader::read(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(ArtLibraryReader, PolygonsStarsGradientsAndFiltersDrawWhereTheyAreDescribed) {
    const char* text = R"({"symbols": {"A": {"children": [
        {"name": "tri", "shape": "polygon", "points": [0, 0, 40, 0, 0, 40], "fill": "#FF0000"},
        {"name": "star", "x": 50, "shape": "star", "width": 40, "points": 5, "inner": 0.4, "fill": "#00FF00"},
        {"name": "bar", "y": 50, "shape": "rect", "width": 40, "height": 40,
         "gradient": {"colors": ["#0000FF", "#FFFFFF"]}},
        {"name": "label", "x": 50, "y": 50, "text": "Hi", "glow": {"color": "#000000", "strength": 8},
         "shadow": {"alpha": 0.5}}
    ]}}})";
    std::string error;
    auto library = ArtLibraryReader::read(text, &error);
    ASSERT_TRUE(library) << error;
    const auto& parts = library->find("A")->children;
    EXPECT_EQ(parts[0].shape, ArtNode::ShapeType::Polygon);
    EXPECT_EQ(parts[1].starPoints, 5);
    EXPECT_DOUBLE_EQ(parts[1].innerRatio, 0.4);
    ASSERT_TRUE(parts[2].gradient);
    EXPECT_EQ(parts[2].gradient->colors.size(), 2u);
    // The label's glow comes first and its shadow second; the shadow flag tells the two apart.
    ASSERT_EQ(parts[3].filters.size(), 2u);
    EXPECT_FALSE(parts[3].filters[0].shadow);
    EXPECT_TRUE(parts[3].filters[1].shadow);

    ClassSpace space;
    space.define(library);
    auto made =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(space.getDefinition("A")->create());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getChildByName("label")->filters().size(), 2u);
    platform::display::BitmapData picture(100, 100, true, 0);
    picture.draw(*made);
    EXPECT_EQ(picture.getPixel(5, 5) & 0xFFFFFF, 0xFF0000u) << "inside the triangle";
    EXPECT_EQ(picture.getPixel(35, 35) >> 24, 0u) << "beyond its long side";
    EXPECT_EQ(picture.getPixel(70, 20) & 0xFFFFFF, 0x00FF00u) << "the star's centre";
    EXPECT_EQ(picture.getPixel(52, 38) >> 24, 0u) << "between two tips";
    // The bar covers y 50 to 90, and with no angle given its gradient runs from top to bottom.
    // Both samples lie 2 pixels in from an edge.
    const auto top = picture.getPixel(20, 52), bottom = picture.getPixel(20, 88);
    EXPECT_GT(top & 0xFF, 0xC0u);
    // Both colours have full blue, so red has to tell the ends apart: it climbs from 0 in #0000FF
    // to 255 in #FFFFFF.
    EXPECT_LT((top >> 16) & 0xFF, (bottom >> 16) & 0xFF) << "blue at the top, white at the bottom";
}

// The instances of a symbol draw its shapes alike; what one of them draws afterwards is its own,
// and later instances draw as the first did.
TEST(ArtLibraryReader, InstancesDrawAlikeUntilOneDrawsMore) {
    std::string error;
    auto library = ArtLibraryReader::read(
        R"({"symbols": {"A": {"children": [{"name": "dot", "shape": "circle", "width": 20, "fill": "#FF0000"}]}}})",
        &error);
    ASSERT_TRUE(library) << error;
    ClassSpace space;
    space.define(library);
    // Builds a new instance of A on each call and hands out its dot, or null if the symbol did not
    // come out as a container.
    const auto dotOf = [&space] {
        auto made =
            std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(space.getDefinition("A")->create());
        return made ? std::dynamic_pointer_cast<platform::display::Sprite>(made->getChildByName("dot")) : nullptr;
    };
    auto first = dotOf(), second = dotOf();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->graphics() == second->graphics());
    // The drawing as it is now. It has to stay unchanged while the instances draw and clear, since
    // the comparisons below use it as their reference.
    const auto kept = first->graphics().snapshot();

    second->graphics().beginFill(0x0000FF);
    second->graphics().drawRect(30, 0, 10, 10);
    second->graphics().endFill();
    // The circle covers x 0 to 20 and the new square 30 to 40, so together they are 40 wide. A
    // drawing shared without being split on this change would make the first dot 40 wide as well.
    EXPECT_EQ(second->graphics().bounds().width, 40);
    EXPECT_EQ(first->graphics().bounds().width, 20);
    EXPECT_FALSE(first->graphics() == second->graphics());
    EXPECT_TRUE(first->graphics() == *kept);
    platform::display::BitmapData picture(50, 20, true, 0);
    picture.draw(*first);
    EXPECT_EQ(picture.getPixel(10, 10) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(picture.getPixel(35, 5) >> 24, 0u) << "the other instance's square";

    // Clearing one instance must not empty what the symbol keeps for later ones, so the third dot
    // still gets the whole circle.
    first->graphics().clear();
    EXPECT_TRUE(first->graphics().empty());
    auto third = dotOf();
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->graphics() == *kept);
    EXPECT_EQ(third->graphics().bounds().width, 20);
}

// A text part breaks into lines at its box's width only when it asks to.
TEST(ArtLibraryReader, TextWrapsAtItsBoxWhenAsked) {
    // The two parts differ only in name and in "wrap", so the different widths below come from
    // that flag.
    const char* text = R"({"symbols": {"A": {"children": [
        {"name": "wrapped", "text": "Send Chips x1 to your friends", "width": 120, "height": 80, "size": 16,
         "wrap": true},
        {"name": "line", "text": "Send Chips x1 to your friends", "width": 120, "height": 80, "size": 16}
    ]}}})";
    std::string error;
    auto library = ArtLibraryReader::read(text, &error);
    ASSERT_TRUE(library) << error;
    ClassSpace space;
    space.define(library);
    auto made =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(space.getDefinition("A")->create());
    ASSERT_TRUE(made);
    auto wrapped = std::dynamic_pointer_cast<platform::display::TextField>(made->getChildByName("wrapped"));
    auto line = std::dynamic_pointer_cast<platform::display::TextField>(made->getChildByName("line"));
    ASSERT_TRUE(wrapped && line);
    EXPECT_TRUE(wrapped->wordWrap());
    EXPECT_FALSE(line->wordWrap());
    EXPECT_LE(wrapped->textWidth(), 120) << "every line fits the box";
    EXPECT_GT(line->textWidth(), 120) << "one line runs past it";
}

TEST(ArtLibraryReader, RefusesNestingBeyondTheLimit) {
    std::string text = R"({"symbols": {"A": {"children": [)";
    // Two levels more than the limit, so the text is too deep whether or not the symbol's own list
    // counts as a level.
    for (int i = 0; i < ArtLibraryReader::kMaxDepth + 2; ++i)
        text += R"({"children": [)";
    for (int i = 0; i < ArtLibraryReader::kMaxDepth + 2; ++i)
        text += "]}";
    // Closes the symbol's list, the symbol, the symbols and the document. The text is well-formed
    // JSON, so the refusal has to come from its depth and not from its syntax.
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
    // A is already taken, so C alone is new: the result counts the names added, not the symbols
    // offered. The width of 1 below shows that the later A did not replace the first.
    EXPECT_EQ(space.define(second), 1u);
    EXPECT_EQ(space.getDefinition("A")->definition().width, 1);
    EXPECT_TRUE(space.hasDefinition("C"));
    EXPECT_FALSE(space.hasDefinition("D"));
}

TEST(ClassSpace, CreatesInstancesWithNamedPartsAndStopsSelfNesting) {
    ClassSpace space;
    space.define(ArtLibraryReader::read(kLibrary));
    // LOOP contains itself, so building its parts without a stop would never end. The last check
    // of this test asks just that create comes back with an object.
    space.define(ArtLibraryReader::read(R"({"symbols": {"LOOP": {"children": [{"name": "me", "symbol": "LOOP"}]}}})"));
    using namespace platform::display;
    // The cast also checks the symbol's kind, as it gives null when create built something that is
    // not a Sprite.
    auto popup = std::dynamic_pointer_cast<Sprite>(space.getDefinition("POPUP_2x")->create());
    ASSERT_TRUE(popup);
    auto title = std::dynamic_pointer_cast<TextField>(popup->getChildByName("titleTxt"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Title");
    EXPECT_EQ(title->x(), 20);
    auto contents = std::dynamic_pointer_cast<DisplayObjectContainer>(popup->getChildByName("contents"));
    ASSERT_TRUE(contents);
    auto button = std::dynamic_pointer_cast<SimpleButton>(contents->getChildByName("btn1"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->x(), 40);
    EXPECT_NEAR(popup->getChildByName("bg")->width(), 400, 1);

    auto clip = std::dynamic_pointer_cast<MovieClip>(space.getDefinition("CLIP_2x")->create());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 10);
    // The star belongs to frames 2 to 5, so it is absent on frame 1. The jump to "end" lands on
    // frame 10, and going back from there to 3 has to bring the star in again.
    clip->gotoAndStop(1);
    EXPECT_FALSE(clip->getChildByName("star"));
    clip->gotoAndStop("end");
    EXPECT_EQ(clip->currentFrame(), 10);
    clip->gotoAndStop(3);
    EXPECT_TRUE(clip->getChildByName("star"));

    auto picture = std::dynamic_pointer_cast<Bitmap>(space.getDefinition("PIC_2x")->create());
    ASSERT_TRUE(picture);  // the file is not there: a plain placeholder bitmap of the size
    EXPECT_EQ(picture->bitmapData()->width(), 64);
    EXPECT_TRUE(space.getDefinition("LOOP")->create());
}

TEST(ArtLoader, BytesBecomeAPictureOrARegisteredLibrary) {
    using namespace platform::display;
    ClassSpace space;
    auto pixels = std::make_shared<BitmapData>(3, 2, true, 0xFF336699);
    std::vector<std::uint8_t> png = platform::render::PngEncoder::encode(*pixels);
    std::string error;
    auto bitmap = std::dynamic_pointer_cast<Bitmap>(ArtLoader::loadBytes(png, "", &error, space));
    ASSERT_TRUE(bitmap) << error;
    EXPECT_EQ(bitmap->bitmapData()->width(), 3);
    // PNG is lossless, so the colour has to come back exactly, alpha included.
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(1, 1), 0xFF336699u);

    std::string doc = R"({"symbols": {"LIB_A": {}}})";
    // The document is handed over as plain bytes, with no hint of its type, so the loader has to
    // tell a library from a picture by content. The folder passed along becomes the library's base
    // location.
    auto root = std::dynamic_pointer_cast<LibraryRoot>(
        ArtLoader::loadBytes({doc.begin(), doc.end()}, "http://host/art/", &error, space));
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(root->library()->baseLocation(), "http://host/art/");
    EXPECT_TRUE(space.hasDefinition("LIB_A"));

    // Begins with the PNG signature and then breaks off, so a right beginning alone must not count
    // as a picture.
    std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3};
    EXPECT_FALSE(ArtLoader::loadBytes(junk, "", &error, space));
    EXPECT_FALSE(ArtLoader::loadBytes({'x'}, "", &error, space));
    // The reason belongs to the single byte just tried, which is neither of the two kinds.
    EXPECT_NE(error.find("not a picture or an art library"), std::string::npos);
    // The query has to be left out of the search for the last slash; otherwise the cut would fall
    // inside "1/2" and the file name would stay in the folder.
    EXPECT_EQ(ArtLoader::folderOf("http://h/a/b.swf?v=1/2"), "http://h/a/");
}

TEST(ImageDecoder, ReadsJpegAndRefusesTruncatedFiles) {
    using namespace platform::display;
    BitmapData source(8, 8, false, 0xFFFF0000);
    std::vector<std::uint8_t> jpeg = platform::render::JpegEncoder(90).encode(source);
    std::string error;
    auto pixels = ImageDecoder::decode(jpeg, &error);
    ASSERT_TRUE(pixels) << error;
    EXPECT_EQ(pixels->width(), 8);
    // JPEG is lossy, so the test asks for a strong red and not for exactly 255.
    EXPECT_GT((pixels->getPixel(4, 4) >> 16) & 0xFF, 200u);
    jpeg.resize(jpeg.size() / 3);
    ImageDecoder::decode(jpeg, &error);  // a truncated file decodes partly or fails, never crashes
    EXPECT_FALSE(ImageDecoder::decode({1, 2, 3}, &error));
}

TEST(ClassSpace, GradientsPolygonsStarsFiltersAndFrameOneStops) {
    using namespace platform::display;
    ClassSpace space;
    std::string error;
    auto library = ArtLibraryReader::read(R"({"symbols": {
      "SHAPES": {"children": [
        {"name": "bar", "shape": "rect", "width": 100, "height": 20,
         "gradient": {"type": "linear", "colors": ["#FF0000", "#0000FF"], "angle": 0}},
        {"name": "tri", "shape": "polygon", "y": 30, "points": [0, 0, 40, 0, 0, 40], "fill": "#00FF00"},
        {"name": "star", "shape": "star", "x": 50, "y": 30, "width": 40, "points": 5, "inner": 0.4, "fill": "#FFC933",
         "glow": {"color": "#FFFFFF", "blur": 3, "strength": 4}, "shadow": {"distance": 2, "alpha": 0.3}}]},
      "CELL": {"kind": "MovieClip", "frames": 2, "stops": ["glow"], "children": [
        {"name": "glow", "symbol": "PULSE"}]},
      "PULSE": {"kind": "MovieClip", "frames": 6, "children": [{"shape": "circle", "width": 10, "fill": 255}]}
    }})",
                                          &error);
    ASSERT_TRUE(library) << error;
    space.define(library);
    auto shapes = std::dynamic_pointer_cast<Sprite>(space.getDefinition("SHAPES")->create());
    ASSERT_TRUE(shapes);
    // Opaque black, so a pixel that nothing was drawn on reads 0x000000.
    auto picture = std::make_shared<BitmapData>(100, 80, false, 0xFF000000);
    picture->draw(*shapes);
    // Angle 0 runs the gradient from left to right, so the samples are taken close to the two ends
    // of the 100-wide bar.
    std::uint32_t left = picture->getPixel(2, 10), right = picture->getPixel(97, 10);
    EXPECT_GT((left >> 16) & 0xFF, 200u) << "the bar starts red";
    EXPECT_GT(right & 0xFF, 200u) << "and ends blue";
    // The triangle sits at y 30, so this point is (5, 5) in its own coordinates and the next one
    // (35, 35). The long edge is the line x + y = 40: a sum of 10 lies inside, 70 outside.
    EXPECT_EQ(picture->getPixel(5, 35), 0x00FF00u) << "inside the triangle";
    EXPECT_EQ(picture->getPixel(35, 65), 0x000000u) << "beyond its long edge";
    auto star = shapes->getChildByName("star");
    EXPECT_EQ(star->filters().size(), 2u);
    EXPECT_TRUE(star->hitTestPoint(70, 50, true)) << "the star's centre";
    // 18 left of the centre and 18 above it is about 25 away, while the tips of a star 40 wide
    // reach 20. The last argument asks for the drawn shape; the box alone would count this point
    // as a hit.
    EXPECT_FALSE(star->hitTestPoint(52, 32, true)) << "a corner of its box between two points";

    auto cell = std::dynamic_pointer_cast<MovieClip>(space.getDefinition("CELL")->create());
    auto glow = std::dynamic_pointer_cast<MovieClip>(cell->getChildByName("glow"));
    ASSERT_TRUE(glow);
    EXPECT_FALSE(glow->isPlaying()) << "stopped as the clip is made";
    // Started by hand so that the checks below can tell the frames apart: frame 2 has to leave the
    // clip running and frame 1 has to stop it. The part has no frame range, so the same instance
    // stays in the cell on both frames.
    glow->gotoAndPlay(2);
    cell->gotoAndStop(2);
    EXPECT_TRUE(glow->isPlaying());
    cell->gotoAndStop(1);
    EXPECT_FALSE(glow->isPlaying()) << "stopped again on every return to frame 1";
}

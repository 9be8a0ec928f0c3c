/*
 * Checks the art the room draws with: first the symbols of the room library, then the embedded
 * booster and bingo art. The library test reads the JSON file into its own ClassSpace and compares
 * plain symbols with their "_2x" partners. The embedded test asks the asset classes instead, and
 * these answer according to the layout last initialised, so it switches layouts between passes.
 * Both search the created display trees by name through find().
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bingo/core/assets/EmbeddedAssets_Core.h"
#include "bingo/root/UILayoutDevices.h"
#include "bingo/root/UILayoutPC.h"
#include "bingo/view/AnimScripts.h"
#include "bingo/view/room/card/PowerupEmbeddedAssets.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace bingo {
namespace {

using namespace platform::display;

// The first descendant with the name, searching depth first.
DisplayObjectPtr find(const DisplayObjectPtr& from, const std::string& name) {
    // Text fields, shapes and other objects that are not containers end the branch here, as does a
    // null pointer, since the cast of null is null.
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(from);
    if (!container) return nullptr;
    // Direct children are asked before going deeper, so a name used on two levels resolves to the
    // outer one within the same container.
    if (auto direct = container->getChildByName(name)) return direct;
    for (const auto& child : container->children())
        if (auto deep = find(child, name)) return deep;
    return nullptr;
}

// The expected names are spread over several levels of the art, so they are looked up with find()
// and not with getChildByName(), which sees direct children.
TEST(RoomArt, TheRoomLibraryHoldsEveryPartTheRoomScreensLookUp) {
    std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/art/room.json");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    auto library = platform::art::ArtLibraryReader::read(text, &error);
    ASSERT_TRUE(library) << error;
    platform::art::ClassSpace space;
    space.define(library);
    struct Case {
        const char* linkage;
        std::vector<const char*> parts;
    } cases[] = {
        {"RsPC_Card_1", {"staticMc", "titleMc", "cellsContainer", "bingoBtn", "preState0", "postState4"}},
        {"RsPC_NumberCell_1", {"glow", "txt"}},
        {"RsPC_Dauber_1", {}},
        {"RsPC_PowerupMeter_1", {"arrowBtn", "bg", "txt", "colorMc", "icon", "mc", "maskMc", "rast0"}},
        {"RsPC_Scrollbar_1_1024", {"scrollBase", "dragMc", "upBtn", "downBtn"}},
        {"RsPC_NumberCallingBalGlowBg", {}},
        {"RsPC_NumberCallingBallText", {"letterTxt", "numberTxt"}},
        {"RsPC_NumberCallingBall_pink", {}},
        {"RsPC_NumberCallingBall_blue", {}},
        {"RsPC_NumberCallingBall_green", {}},
        {"RsPC_NumberCallingBall_yellow", {}},
        {"RsPC_NumberCallingBall_red", {}},
        {"RsPC_GameRoomInfoLeft", {"playersTxt", "bingoMc", "bingoTxt", "nameTxt"}},
        {"RsPC_GameWinnersChat",
         {"btn", "chatContainer", "chatMc", "inputTxt", "sendBtn", "smileyBtn", "bodyMc", "roomTxt",
          "winnersListContainer", "winnersMc"}},
        {"RsPC_GameWinnersChat_Winner", {"badgeMc", "nameTxt", "picMc"}},
        {"RsPC_GameNumberChart", {}},
        {"RsPC_GameRightButtons", {"patternMc", "collectionMc", "howToPlayMc"}},
        {"RsPC_NumberDaub_XPAnim_1", {"txt"}},
    };
    for (const Case& c : cases) {
        for (const std::string& name : {std::string(c.linkage), std::string(c.linkage) + "_2x"}) {
            auto cls = space.getDefinition(name);
            ASSERT_TRUE(cls) << name;
            auto made = cls->create();
            for (const char* part : c.parts)
                EXPECT_TRUE(find(made, part)) << name << " " << part;
            // This catches a symbol that can be created but draws next to nothing, and it is the
            // one check on the content of symbols with an empty part list.
            EXPECT_GT(made->width(), 10) << name;
        }
        auto one = space.getDefinition(c.linkage)->create(),
             two = space.getDefinition(std::string(c.linkage) + "_2x")->create();
        // The tolerance is 5% of the larger width: for a plain symbol 100 wide, the double may
        // measure from about 190.5 to 210.5.
        EXPECT_NEAR(two->width(), 2 * one->width(), 0.05 * two->width()) << c.linkage << " is drawn twice as big";
    }
    // The title children come in the pairs the draw-five script animates.
    auto title = std::dynamic_pointer_cast<DisplayObjectContainer>(
        find(space.getDefinition("RsPC_Card_1")->create(), "titleMc"));
    ASSERT_EQ(title->numChildren(), 10u);
    // The order in the display list matters as well as the names: index 0 is preState0, index 1
    // postState0, index 6 preState3 and index 9 postState4.
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(title->getChildAt(i)->name(), (i % 2 ? "postState" : "preState") + std::to_string(i / 2));
    // The meter's icon and mask carry as many parts as their scripts drive.
    auto meter = space.getDefinition("RsPC_PowerupMeter_1")->create();
    auto icon = std::dynamic_pointer_cast<DisplayObjectContainer>(find(meter, "icon"));
    // The position is checked together with the name, so adding a part below "mc" in the art fails
    // here even when nothing is missing.
    EXPECT_EQ(icon->getChildAt(0)->name(), "mc");
    EXPECT_EQ(icon->numChildren(), 6u);
    EXPECT_EQ(std::dynamic_pointer_cast<DisplayObjectContainer>(find(meter, "maskMc"))->numChildren(), 5u);
    auto arrow = std::dynamic_pointer_cast<MovieClip>(find(meter, "arrowBtn"));
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->isPlaying()) << "the tutorial arrow waits on frame 1";
    auto cell = std::dynamic_pointer_cast<MovieClip>(space.getDefinition("RsPC_NumberCell_1")->create());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->totalFrames(), 2);
    // A new cell must hold its glow still; a clip that starts by itself would be animating before
    // anything asked for it.
    EXPECT_FALSE(std::dynamic_pointer_cast<MovieClip>(cell->getChildByName("glow"))->isPlaying());
}

// The same keys and ids are asked for in both passes; the layout initialised at the top of the
// pass is what makes the answers differ.
TEST(RoomArt, TheEmbeddedBoosterAndBingoArtIsThereAtBothScales) {
    for (int scale : {1, 2}) {
        // Puts the scale into the failure messages, which would otherwise look the same for both
        // passes.
        SCOPED_TRACE(scale);
        if (scale == 2)
            UILayoutDevices::init();
        else
            UILayoutPC::init();
        // The valid ids are -1 and 1 to 9. The gap at 0 and the end at 10 are checked after the
        // loop, where no icon may come back.
        for (int id : {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
            auto icon = PowerupEmbeddedAssets::getIcon(id);
            ASSERT_TRUE(icon) << id;
            // The class name tells which set was picked: it has to contain "1x_" in the first pass
            // and "2x_" in the second.
            EXPECT_NE(icon->name().find(std::to_string(scale) + "x_"), std::string::npos);
            auto made = icon->create();
            // Widths from 42 to 58 pass at scale 1, and from 84 to 116 at scale 2.
            EXPECT_NEAR(made->width(), 50.0 * scale, 8.0 * scale) << id;
            // Bounds taken in the icon's own space show where its origin lies: a box from x -25
            // with width 50 has its middle at 0. An icon drawn from its left edge would give 25
            // and fail.
            auto box = made->getBounds(made.get());
            EXPECT_NEAR(box.x + box.width / 2, 0, 6.0 * scale) << id << " is drawn about its centre";
        }
        EXPECT_FALSE(PowerupEmbeddedAssets::getIcon(0));
        EXPECT_FALSE(PowerupEmbeddedAssets::getIcon(10));
        struct Anim {
            const char* key;
            std::size_t parts;
        } anims[] = {{PowerupEmbeddedAssets::KEY_PLACE_TYPE_1, 1},
                     {PowerupEmbeddedAssets::KEY_PLACE_TYPE_FREE_CELL, 4},
                     {PowerupEmbeddedAssets::KEY_COLLECT_TYPE_1, 5}};
        for (const Anim& a : anims) {
            auto art =
                std::dynamic_pointer_cast<DisplayObjectContainer>(PowerupEmbeddedAssets::getAsset(a.key)->create());
            ASSERT_TRUE(art) << a.key;
            EXPECT_EQ(art->numChildren(), a.parts) << a.key;
            // The art under "collectType1" has another child below its "mc", hence index 1 there
            // and 0 for the rest. Wrapping the literal in std::string compares characters, where
            // two plain pointers would compare addresses.
            EXPECT_EQ(art->getChildAt(a.key == std::string("collectType1") ? 1 : 0)->name(), "mc") << a.key;
        }
        EXPECT_NE(PowerupEmbeddedAssets::getAsset(PowerupEmbeddedAssets::KEY_PLACE_TYPE_1)->name().find("_NEW"),
                  std::string::npos);
        for (const char* key : {PowerupEmbeddedAssets::KEY_AWARD_GLOW_1, PowerupEmbeddedAssets::KEY_AWARD_ANIM_TYPE_1})
            EXPECT_TRUE(PowerupEmbeddedAssets::getAsset(key)) << key;
        auto main = EmbeddedAssets_Core::getBingoAnimAsset("MAIN")->create();
        EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(find(main, "numTxt")));
        EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(find(main, "suffixTxt")));
        auto bad = EmbeddedAssets_Core::getBingoAnimAsset("BAD")->create();
        auto timer = std::dynamic_pointer_cast<MovieClip>(find(bad, "timerMc"));
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->totalFrames(), 2);
        // The clip has two frames, so it is put on the first before its field is looked up, which
        // keeps the result independent of the frame it was created on.
        timer->gotoAndStop(1);
        EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(timer->getChildByName("txt")));
        for (const char* name : {"GLOW", "CIRCLE_GLOW", "YELLOW_GLOW"})
            EXPECT_TRUE(EmbeddedAssets_Core::getBingoAnimAsset(name));
    }
    // The loop ends with the scale 2 layout in force. Going back to the PC layout keeps that from
    // leaking into tests that run later in the same process.
    UILayoutPC::init();
}

}  // namespace
}  // namespace bingo

/*
 * Loads two art library files into one ClassSpace, creates the listed symbols from it and looks up
 * their named children. Along the way some of the created objects are laid out on a sheet, which
 * is drawn into a bitmap and saved as a PNG in the build folder. Both libraries have to be defined
 * before the lookups start, because the symbols are asked for without saying which library holds
 * them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/render/PngEncoder.h"

namespace bingo {
namespace {

// A file that cannot be opened gives an empty string, not an error, so the caller has to judge the
// text it gets.
std::string readFile(const std::string& relative) {
    std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shared room library (asset 22) and the buy-card library (asset 23) as the game downloads
// them: each symbol in both art sets, with the parts the room's views look up.
TEST(RoomArtLibrariesTest, EverySymbolReadsInBothArtSetsWithItsNamedParts) {
    platform::art::ClassSpace space;
    for (const char* file : {"assets/art/room.json", "assets/art/room_buycard.json"}) {
        std::string error;
        auto library = platform::art::ArtLibraryReader::read(readFile(file), &error);
        ASSERT_TRUE(library) << file << ": " << error;
        space.define(library);
    }
    struct Case {
        std::string linkage;
        std::vector<std::string> parts;
    };
    const std::vector<Case> cases = {
        {"RsPC_NumberCallingBall_pink", {}},
        {"RsPC_NumberCallingBall_blue", {}},
        {"RsPC_NumberCallingBall_green", {}},
        {"RsPC_NumberCallingBall_yellow", {}},
        {"RsPC_NumberCallingBall_red", {}},
        {"RsPC_BuyCardSlot1", {"cardMc", "txt", "discountMc", "arrowBtn"}},
        {"RsPC_BuyCardSlot1_LockRibbon", {"levelTxt"}},
        {"RsPC_BuyCard_1", {"titleTxt", "infoMc", "infoBtn", "timerEndAnimNumMc", "timerEndAnimNumGoMc", "buttons"}},
        {"RsPC_BuyCardMC1", {"infoTxt"}},
        {"RsPC_BuyCardMC2", {"tipsTxt", "cardMc", "patternTutorial", "patternTutorialTxt"}},
    };
    auto sheet = std::make_shared<platform::display::Sprite>();
    auto bg = std::make_shared<platform::display::Shape>();
    bg->graphics().beginFill(0x2B1055);
    bg->graphics().drawRect(0, 0, 640, 260);
    sheet->addChild(bg);
    double x = 20;
    // An empty part list still makes the test prove that the symbol exists under both names and
    // creates a container.
    for (const auto& c : cases) {
        for (const std::string suffix : {"", "_2x"}) {
            auto cls = space.getDefinition(c.linkage + suffix);
            ASSERT_TRUE(cls) << c.linkage << suffix;
            auto made = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create());
            ASSERT_TRUE(made) << c.linkage << suffix;
            for (const auto& part : c.parts)
                EXPECT_TRUE(made->getChildByName(part)) << c.linkage << suffix << " " << part;
            // The plain size alone goes on the sheet. The five balls land at x 20, 90, 160, 230
            // and 300, which leaves the slot at x 370.
            if (suffix.empty()) {
                made->setX(x);
                // Finding the prefix at position 0 is a starts-with test; symbols that match
                // neither condition are dropped once their parts are checked.
                if (c.linkage.rfind("RsPC_NumberCallingBall_", 0) == 0 || c.linkage == "RsPC_BuyCardSlot1") {
                    made->setX(x);
                    made->setY(c.linkage == "RsPC_BuyCardSlot1" ? 40 : 60);
                    x += c.linkage == "RsPC_BuyCardSlot1" ? 210 : 70;
                    sheet->addChild(made);
                }
            }
        }
    }
    // A ball as the ball caller shows it: the ball with its text on top.
    auto ball = space.getDefinition("RsPC_NumberCallingBall_red")->create();
    auto text = space.getDefinition("RsPC_NumberCallingBallText")->create();
    ball->setX(20);
    ball->setY(160);
    text->setX(20);
    text->setY(160);
    sheet->addChild(ball);
    sheet->addChild(text);
    auto picture = std::make_shared<platform::display::BitmapData>(640, 260, false, 0xFF000000);
    picture->draw(*sheet);
    // Nothing compares the picture with a stored one; the test asks just that saving reports
    // success.
    EXPECT_TRUE(platform::render::PngEncoder::save(*picture, std::string(BINGO_BINARY_DIR) + "/room_art.png"));
}

}  // namespace
}  // namespace bingo

#include <gtest/gtest.h>

#include "bingo/core/assets/EmbeddedArtClasses.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/PowerupEvent.h"
#include "bingo/models/room/powerup/PowerupMeterModel.h"
#include "bingo/root/UILayoutPC.h"
#include "bingo/view/room/buycard/BuyCardView.h"
#include "bingo/view/room/gamescreen/ChatAndWinnersView.h"
#include "bingo/view/room/gamescreen/GameScreenFixture.h"
#include "bingo/view/room/gamescreen/RoomInfoView.h"
#include "bingo/view/room/gamescreen/powerup/PowerupMeter.h"
#include "bingo/vo/room/VONumberCalling.h"
#include "core/ns/nsVOSetter.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/display/Shape.h"
#include "platform/render/FrameRenderer.h"

namespace bingo::testing {
namespace {

using namespace platform::display;

struct CallKeys : core::nsVOSetter::Open {
    static std::shared_ptr<VONumberCalling> of(int number) {
        auto call = std::make_shared<VONumberCalling>();
        call->setValue(nsVOSetterKey(), number);
        return call;
    }
};

// Draws the buy-card screen and the game screen on the device stage (2048 x 1536, or a wider
// window with the game area centred) and writes PNGs into the build folder; docs/screens/ holds
// copies.
class GameScreenShots : public GameScreenFixture {
protected:
    void SetUp() override { setUpAt(2); }

    // The room's sky over the whole window; the game area scaled to the window's height.
    void window(int width, int height) {
        windowW = width;
        windowH = height;
        const double scale = height / 1536.0;
        const double extra = (width - 2048 * scale) / 2;
        root->setScaleX(scale);
        root->setScaleY(scale);
        root->setX(extra);
        auto sky = std::make_shared<Shape>();
        Graphics& g = sky->graphics();
        g.beginGradientFill(GradientType::Linear, {0x2B1055, 0x4A6FD1}, {1, 1}, {0, 255},
                            Matrix::gradientBox(width, height, 3.14159265 / 2));
        g.drawRect(0, 0, width, height);
        g.endFill();
        for (auto [x, y, r] : std::vector<std::array<double, 3>>{
                 {0.1, 0.85, 0.11}, {0.88, 0.2, 0.14}, {0.5, 0.97, 0.08}, {0.75, 0.8, 0.06}, {0.22, 0.12, 0.05}}) {
            g.beginFill(0xFFFFFF, 0.06);
            g.drawCircle(x * width, y * height, r * height);
            g.endFill();
        }
        stage->addChildAt(sky, 0);
        offset = -extra / scale;
    }

    void shoot(const std::string& file) {
        platform::render::FrameRenderer renderer(windowW, windowH);
        renderer.renderFrame(*stage, nullptr, true);
        EXPECT_TRUE(renderer.savePng(std::string(BINGO_BINARY_DIR) + "/" + file));
        auto frame = renderer.frame();
        EXPECT_NE(frame->getPixel(windowW / 2, windowH / 2), frame->getPixel(10, windowH - 10)) << "drawn";
    }

    // A round some way in: called numbers on the caller and the chart, daubs by taps, the room's
    // figures, chat lines and winners, the meter part filled.
    void midRound(int cardCount) {
        makeScreen(cardCount, offset);
        addCards(cardCount);
        for (int n : {7, 19, 33, 50, 66, 12, 71, 27, 41, 58, 3, 64}) {
            call(n);
            gameScreen->newNumberCall(CallKeys::of(n));
            host.advance(400);
        }
        for (auto& card : cards)
            for (int n : room->calledNumbers())
                if (card->getCellByValue(n)) tap(card, n);
        host.advance(800);
        auto info = std::dynamic_pointer_cast<RoomInfoView>(gameScreen->components()[1]);
        info->updateInfo(38, 6, locale);
        info->addRoomLogo(roomLogo());
        for (auto [name, text] : std::vector<std::pair<std::string, std::string>>{{"Ann", "hi everyone!"},
                                                                                  {"Marco", "good luck :)"},
                                                                                  {"Ines", "need 33!!"},
                                                                                  {"Ann", "so close"},
                                                                                  {"Tom", "yay first bingo"}}) {
            dispatch(std::make_shared<core::BingoSFSEvent>(
                core::BingoSFSEvent::PUBLIC_MSG,
                std::make_shared<core::EventDataVO>(*platform::Json::parse(R"({"sndr_info": {"fname": ")" + name +
                                                                           R"("}, "message": ")" + text + R"("})"))));
        }
        auto meter = std::dynamic_pointer_cast<PowerupMeter>(gameScreen->components()[4]);
        meter->setState(ViewKeys::view(), PowerupMeterModel::STATE_PROGRESS, 2.0 / 3);
        host.advance(1500);
    }

    // The logo of the room's promotion art, as the room's logo asset brings it.
    DisplayObjectPtr roomLogo() {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/art/room_promos.json");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto library = platform::art::ArtLibraryReader::read(text, &error);
        EXPECT_TRUE(library) << error;
        space.define(library);
        auto promo = std::dynamic_pointer_cast<DisplayObjectContainer>(space.getDefinition("RoomPromo_1")->create());
        return promo ? promo->getChildByName("logo") : nullptr;
    }

    int windowW = 2048, windowH = 1536;
    double offset = 0;
};

TEST_F(GameScreenShots, BuyCardScreen) {
    window(2048, 1536);
    // Set up here as its mediator would, at a card cost of 50.
    context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<BuyCardView>());
    env->set("isAIRBuild", true);
    player->initData(ModelKeys::model(), *platform::Json::parse(R"({"user_info": {"xp": 80, "level": 2}})"));
    auto view = std::make_shared<BuyCardView>();
    view->init(pool, locale, 4, 50, room);
    view->bingoPlayer(player);
    view->disableCardsForLevel(2);
    view->setMsgTimer(25, false);
    root->addChild(view);
    view->addRoomLogo(roomLogo());
    host.advance(1000);
    shoot("buycard_screen.png");
    view->cleanUp();
}

TEST_F(GameScreenShots, FourCardsMidRound) {
    window(2048, 1536);
    midRound(4);
    shoot("gamescreen_4cards_4x3.png");
}

TEST_F(GameScreenShots, TwoCardsOnAWideScreen) {
    window(2560, 1440);
    env->set("isAIRBuild", true);
    midRound(2);
    shoot("gamescreen_2cards_wide.png");
}

// Two cards on a 4:3 screen stand across the middle of its height and grow into the card area's
// width, larger than the four-card grid's cards, clear of each other and of the side panels.
TEST_F(GameScreenShots, TwoCardsOnA4To3Screen) {
    window(1024, 768);
    midRound(2);
    std::vector<Rectangle> boxes;
    for (const auto& card : cards) {
        const auto box = card->getBounds(stage.get());
        EXPECT_GT(box.y, 768 * 0.2) << "not in the top row alone";
        EXPECT_LT(box.y + box.height, 768 * 0.97);
        EXPECT_GT(card->scale(), 1.04) << "grown past the grid's size";
        const auto art = card->backGround()->getBounds(stage.get());
        EXPECT_GE(art.x, 210);
        EXPECT_LE(art.x + art.width, 810);
        boxes.push_back(art);
    }
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_LT(boxes[0].x + boxes[0].width, boxes[1].x) << "the two cards stand apart";
    EXPECT_NEAR(boxes[0].x - 210, 810 - (boxes[1].x + boxes[1].width), 1) << "centred in the card area";
    shoot("gamescreen_2cards_1024.png");
}

// A good bingo lights its line gold under the win overlay.
TEST_F(GameScreenShots, AWinningLineLightsGold) {
    window(1024, 768);
    midRound(2);
    auto card = cards[0];
    const auto line = room->patterns()->cellsList().front();
    for (int pos : line) {
        auto cell = card->getCellByPos(pos);
        ASSERT_TRUE(cell) << pos;
        if (cell->daubState() != CellView::DAUB_TYPE_UNDAUBD) continue;
        call(cell->value());
        tap(card, cell->value());
    }
    tapBingo(card);
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"bingo": 1, "rank": 0, "cid": 0, "cdStus": 1})");
    host.advance(3000);
    for (int pos : line)
        EXPECT_TRUE(card->getCellByPos(pos)->litWinning()) << pos;
    shoot("card_winning_line.png");
}

// The winners list in the window: every row whole inside the list's window, every winner with a
// face (the guest picture stands in for one that has none).
TEST_F(GameScreenShots, WinnersListShowsEveryRowWithAPicture) {
    window(1024, 768);
    // The guest picture is a piece of the embedded core art, as the game's start-up registers it.
    EmbeddedArtClasses::registerAll();
    UILayoutPC::initAssets();
    midRound(1);
    auto panel = std::dynamic_pointer_cast<ChatAndWinnersView>(gameScreen->components()[2]);
    ASSERT_TRUE(panel);
    panel->setMode(ChatAndWinnersView::MODE_WINNERS_LIST);
    for (auto [rank, name] : std::vector<std::pair<int, std::string>>{{0, "Ann"}, {1, "Marco"}, {2, "Ines"}, {3, ""}})
        dispatch(std::make_shared<core::BingoSFSEvent>(
            core::BingoSFSEvent::GAME_WINNER,
            std::make_shared<core::EventDataVO>(*platform::Json::parse(
                R"({"usr_name": ")" + name + R"(", "usr_pic": "", "net_usr_id": "", "game_rank": )" +
                std::to_string(rank) + "}"))));
    host.advance(500);
    platform::render::FrameRenderer renderer(windowW, windowH);
    renderer.renderFrame(*stage, nullptr, true);
    auto frame = renderer.frame();
    const auto& rows = panel->winners()->rows();
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& row : rows) {
        const auto box = row->display()->getBounds(panel->winners()->list().get());
        EXPECT_LE(box.x + box.width, (*UILayout::getValues(UILayoutKeys::GAME_CHAT_WINNERS))[5])
            << "the row ends inside the list's window";
        ASSERT_TRUE(row->picture());
        const auto pic = row->picture()->getBounds(stage.get());
        EXPECT_GT(pic.width, 15) << "a picture of its size";
        // The picture's pixels: coloured, not the white or grey of an empty frame.
        int coloured = 0;
        for (int y = static_cast<int>(pic.y); y < static_cast<int>(pic.y + pic.height); ++y)
            for (int x = static_cast<int>(pic.x); x < static_cast<int>(pic.x + pic.width); ++x) {
                const std::uint32_t p = frame->getPixel(x, y);
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                coloured += std::max({r, g, b}) - std::min({r, g, b}) > 60;
            }
        EXPECT_GT(coloured, pic.width * pic.height * 0.3) << "a face, not an empty box";
    }
    EXPECT_TRUE(renderer.savePng(std::string(BINGO_BINARY_DIR) + "/winners_avatars.png"));
}

// A line typed into the room's chat, pressed and typed through the stage.
TEST_F(GameScreenShots, AChatLineTypedInTheRoom) {
    window(1024, 768);
    midRound(2);
    auto panel = std::dynamic_pointer_cast<ChatAndWinnersView>(gameScreen->components()[2]);
    ASSERT_TRUE(panel && panel->chat());
    auto input = panel->chat()->input();
    ASSERT_TRUE(input);
    const auto box = input->getBounds(stage.get());
    stage->handleMouseDown(box.x + box.width / 2, box.y + box.height / 2);
    stage->handleMouseUp(box.x + box.width / 2, box.y + box.height / 2);
    platform::display::KeyboardFocus::typeText("go go go!");
    EXPECT_EQ(input->text(), "go go go!");
    host.advance(200);
    shoot("chat_typed.png");
    platform::display::KeyboardFocus::set(nullptr);
}

TEST_F(GameScreenShots, TheMeterReadyToGiveABooster) {
    window(2048, 1536);
    midRound(2);
    auto meter = std::dynamic_pointer_cast<PowerupMeter>(gameScreen->components()[4]);
    meter->setState(ViewKeys::view(), PowerupMeterModel::STATE_ACTIVE, 1);
    host.advance(2500);
    shoot("meter_ready.png");
}

}  // namespace
}  // namespace bingo::testing

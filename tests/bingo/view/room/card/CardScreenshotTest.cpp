/*
 * Renders bingo card scenes off screen and saves them as PNG files, one per test. The set-up
 * paints a backdrop, joins the cards of the recorded round and lays a row of called balls above
 * them. The tests then change that scene through the fixture's taps, calls, replies and clock, and
 * finish by taking the picture. Three of them first play the same middle of a round, so their
 * pictures differ just by the claim and the server's answer. The pictures are not compared with
 * stored ones: a test passes when its file is saved and two sample pixels differ.
 */
#include <gtest/gtest.h>

#include "bingo/view/room/card/CardFixture.h"
#include "bingo/view/room/card/PowerupEmbeddedAssets.h"
#include "bingo/view/room/powerup/PowerupAwardAnim.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/render/FrameRenderer.h"

namespace bingo::testing {
namespace {

using namespace platform::display;

// Draws two cards of a round on the 2048 x 1536 stage with the room's own art and writes PNGs
// into the build folder (the pictures under docs/screens are copies of these).
class CardScreenshotTest : public CardFixture {
protected:
    static constexpr double kScale = 1.5;

    void SetUp() override {
        setUpAt(2);
        stage->setColor(0x2B1055);
        auto bg = std::make_shared<Shape>();
        Graphics& g = bg->graphics();
        // The quarter turn (pi / 2) makes the linear gradient run from top to bottom instead of
        // left to right.
        g.beginGradientFill(GradientType::Linear, {0x2B1055, 0x4A6FD1}, {1, 1}, {0, 255},
                            Matrix::gradientBox(2048, 1536, 3.14159265 / 2));
        g.drawRect(0, 0, 2048, 1536);
        g.endFill();
        for (auto [x, y, r] : std::vector<std::array<double, 3>>{
                 {180, 1320, 160}, {1850, 260, 210}, {1020, 1460, 120}, {1600, 1300, 90}, {420, 180, 70}}) {
            g.beginFill(0xFFFFFF, 0.06);
            g.drawCircle(x, y, r);
            g.endFill();
        }
        // Index 0 keeps the backdrop beneath whatever root holds; appended at the end, it would
        // cover what is already there.
        root->addChildAt(bg, 0);
        // The last argument comes to 272 * 2 * 1.5 + 100 = 916. It includes kScale because the
        // cards are enlarged just after the join.
        join(recordedJoin(), 150, 250, 272 * 2 * kScale + 100);
        for (auto& card : cards)
            card->setScale(kScale);
        addCalledBalls({12, 71, 20, 49, 61});
    }
    void TearDown() override { CardFixture::TearDown(); }

    // The last numbers called, in a row of balls above the cards.
    void addCalledBalls(const std::vector<int>& numbers) {
        const char* colours[] = {"RsPC_NumberCallingBall_pink_2x", "RsPC_NumberCallingBall_blue_2x",
                                 "RsPC_NumberCallingBall_green_2x", "RsPC_NumberCallingBall_yellow_2x",
                                 "RsPC_NumberCallingBall_red_2x"};
        // Centres the row on x = 1024, half the stage width: five balls give 1024 - 5 * 150 / 2 =
        // 649 as the first x, and each further ball stands 150 to the right.
        double x = 1024 - numbers.size() * 150 / 2.0;
        for (int n : numbers) {
            // Fifteen numbers belong to a letter: 12 gives 11 / 15 = 0 (B, pink), 49 gives 48 / 15
            // = 3 (G, yellow). Numbers must lie in 1 to 75, as the result indexes both colours and
            // "BINGO".
            int column = (n - 1) / 15;
            auto ball =
                std::dynamic_pointer_cast<DisplayObjectContainer>(space.getDefinition(colours[column])->create());
            auto label = std::dynamic_pointer_cast<DisplayObjectContainer>(
                space.getDefinition("RsPC_NumberCallingBallText_2x")->create());
            std::dynamic_pointer_cast<TextField>(label->getChildByName("letterTxt"))
                ->setText(std::string(1, "BINGO"[column]));
            std::dynamic_pointer_cast<TextField>(label->getChildByName("numberTxt"))->setText(std::to_string(n));
            ball->addChild(label);
            // As small as the caller's row shows them.
            ball->setScaleX(0.675);
            ball->setScaleY(0.675);
            ball->setX(x);
            ball->setY(60);
            root->addChild(ball);
            x += 150;
        }
    }

    void shoot(const std::string& file) {
        // The renderer has the size of the stage, so one stage unit is one pixel of the picture.
        platform::render::FrameRenderer renderer(2048, 1536);
        renderer.renderFrame(*stage, nullptr, true);
        EXPECT_TRUE(renderer.savePng(std::string(BINGO_BINARY_DIR) + "/" + file));
        auto frame = renderer.frame();
        EXPECT_NE(frame->getPixel(20, 20), frame->getPixel(400, 900)) << "the cards are drawn";
    }

    void midRound() {
        // These four are tapped without call(): the recorded join already counts them as called.
        // The second card's numbers are called first, or the taps would leave mere screen marks.
        for (int n : {7, 19, 33, 50})
            tap(cards[0], n);
        for (int n : {20, 49, 61}) {
            call(n);
            tap(cards[1], n);
        }
        tap(cards[1], 5);  // marked although not called
        // The placements are keyed by card id: booster 4 goes to position 18 of card 0 and
        // position 21 of card 1.
        auto vo = std::make_shared<VOPlacePowerupOnCards>(4);
        vo->init(ModelKeys::vo(), *platform::Json::parse(R"({"0": [{"id": 4, "type": 0, "pos": 18}],
                                                              "1": [{"id": 4, "type": 0, "pos": 21}]})"));
        auto award = PowerupAwardAnim::create(vo);
        root->addChild(award);
        award->apply(cards, [] {});
        host.advance(3000);
        // Booster 1 arms the wild on the second card, after the award has had its three seconds.
        cards[1]->placePowerup(ViewKeys::view(), 1);
        host.advance(500);
    }
};

TEST_F(CardScreenshotTest, BoosterIconsDifferByShapeAndColour) {
    for (auto& card : cards)
        card->setVisible(false);
    // Nine ids in a row, then -1 for the icon given to an id outside them.
    const int ids[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, -1};
    for (int i = 0; i < 10; ++i) {
        auto icon = PowerupEmbeddedAssets::getIcon(ids[i])->create();
        icon->setScaleX(3);
        icon->setScaleY(3);
        // Five icons to a row, 400 apart: i = 7 stands at x = 224 + 400 * 2 = 1024 in the lower
        // row, y = 1020.
        icon->setX(224 + 400 * (i % 5));
        icon->setY(i < 5 ? 520 : 1020);
        root->addChild(icon);
    }
    shoot("booster_icons.png");
}

TEST_F(CardScreenshotTest, MidRound) {
    midRound();
    shoot("card_midround.png");
}

TEST_F(CardScreenshotTest, GoodBingo) {
    midRound();
    tapBingo(cards[0]);
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"bingo": 1, "rank": 0, "cid": 0, "cdStus": 1})");
    host.advance(3000);
    shoot("card_good_bingo.png");
}

TEST_F(CardScreenshotTest, BadBingo) {
    midRound();
    tapBingo(cards[0]);
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"bingo": 0, "rank": -1, "cid": 0, "cdStus": 1})");
    // A bad bingo freezes the card for three seconds, so after 1200 ms the freeze is still in the
    // picture.
    host.advance(1200);
    shoot("card_bad_bingo.png");
}

}  // namespace
}  // namespace bingo::testing

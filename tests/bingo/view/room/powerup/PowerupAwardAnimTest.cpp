#include <gtest/gtest.h>

#include <typeinfo>

#include "bingo/view/room/card/CardFixture.h"
#include "bingo/view/room/powerup/PowerupAwardAnim.h"
#include "bingo/view/room/powerup/PowerupAwardAnimTypeDraw5.h"
#include "bingo/view/room/powerup/PowerupAwardAnimTypeOne.h"
#include "bingo/view/room/powerup/PowerupAwardAnimTypeTwo.h"
#include "bingo/view/room/powerup/PowerupAwardAnimTypeWild.h"
#include "platform/display/TextField.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

namespace bingo::testing {
namespace {

using platform::Value;

class PowerupAwardAnimTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        join();
    }

    // The award of a booster-use reply, played over the cards as the cards component plays it.
    std::shared_ptr<PowerupAwardAnim> award(int booster, const std::string& replyJson) {
        auto vo = std::make_shared<VOPlacePowerupOnCards>(booster);
        vo->init(ModelKeys::vo(), *platform::Json::parse(replyJson));
        auto anim = PowerupAwardAnim::create(vo);
        anim->setX(301);
        anim->setY(390);
        root->addChild(anim);
        anim->apply(cards, [this] { ++ends; });
        return anim;
    }

    int ends = 0;
};

TEST_F(PowerupAwardAnimTest, EachBoosterMakesItsKindOfAward) {
    struct Case {
        int booster;
        const std::type_info& kind;
    } cases[] = {
        {2, typeid(PowerupAwardAnimTypeTwo)},  {3, typeid(PowerupAwardAnimTypeTwo)},
        {4, typeid(PowerupAwardAnimTypeTwo)},  {5, typeid(PowerupAwardAnimTypeTwo)},
        {6, typeid(PowerupAwardAnimTypeTwo)},  {8, typeid(PowerupAwardAnimTypeTwo)},
        {9, typeid(PowerupAwardAnimTypeOne)},  {7, typeid(PowerupAwardAnimTypeDraw5)},
        {1, typeid(PowerupAwardAnimTypeWild)}, {0, typeid(PowerupAwardAnim)},
        {10, typeid(PowerupAwardAnim)},        {42, typeid(PowerupAwardAnim)},
    };
    for (const Case& c : cases) {
        auto anim = PowerupAwardAnim::create(std::make_shared<VOPlacePowerupOnCards>(c.booster));
        EXPECT_EQ(typeid(*anim), c.kind) << c.booster;
    }
}

TEST_F(PowerupAwardAnimTest, CellBoostersLandOnTheirCellsAndTheAwardEndsOnceWithTheLastIcon) {
    award(4, R"({"0": [{"id": 4, "type": 0, "pos": 0}, {"id": 4, "type": 0, "pos": 1}],
                 "1": [{"id": 4, "type": 0, "pos": 3}, {"id": 4, "type": 0, "pos": 9}]})");
    host.advance(600);
    EXPECT_EQ(ends, 0) << "the icons are still flying";
    host.advance(1500);
    EXPECT_EQ(ends, 1);
    for (auto [card, pos] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 3}, {1, 9}})
        EXPECT_EQ(cards[static_cast<std::size_t>(card)]->getCellByPos(pos)->waitingBooster(), 4) << card << " " << pos;
    host.advance(5000);
    EXPECT_EQ(ends, 1);
    // Collected by the daub: the number 7 on card 0 has been called.
    tap(cards[0], 7);
    EXPECT_EQ(cards[0]->getCellByPos(1)->waitingBooster(), 0);
}

TEST_F(PowerupAwardAnimTest, FreeCellsMarkTheirCells) {
    award(3, R"({"0": [{"id": 3, "type": 0, "pos": 4}], "1": [{"id": 3, "type": 0, "pos": 20}]})");
    host.advance(2500);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(cards[0]->getCellByPos(4)->daubState(), CellView::DAUB_TYPE_CALLED);
    EXPECT_EQ(cards[1]->getCellByPos(20)->daubState(), CellView::DAUB_TYPE_CALLED);
    EXPECT_FALSE(cards[0]->getCellByPos(4)->mouseEnabled());
}

TEST_F(PowerupAwardAnimTest, CardWideAwardsPlayToTheirEnd) {
    struct Case {
        int booster;
        const char* reply;
        int endsWanted;  // every award ends once, when its last card is done
    } cases[] = {
        {9, R"({"0": [{"id": 9, "type": 1, "pos": -1}], "1": [{"id": 9, "type": 1, "pos": -1}]})", 1},
        {1, R"({"0": [{"id": 1, "type": 1, "pos": -1}], "1": [{"id": 1, "type": 1, "pos": -1}]})", 1},
        {7, R"({"0": [{"id": 7, "type": 1, "pos": -1, "data": [0, 20, 0, 53, 0]}],
                "1": [{"id": 7, "type": 1, "pos": -1, "data": [0, 0, 44, 0, 0]}]})",
         1},
    };
    for (const Case& c : cases) {
        ends = 0;
        award(c.booster, c.reply);
        host.advance(3000);
        EXPECT_EQ(ends, c.endsWanted) << c.booster;
    }
    EXPECT_TRUE(cards[0]->isInWildMode());
    EXPECT_TRUE(cards[1]->isInWildMode());
    auto title = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        cards[0]->titleAnim()->display()->getChildByName("postState1"));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::display::TextField>(title->getChildByName("txt"))->text(), "20");
    auto letter = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        cards[0]->titleAnim()->display()->getChildByName("postState0"));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::display::TextField>(letter->getChildByName("txt"))->text(), "B");
    host.advance(3000);
    EXPECT_EQ(cards[0]->getDaubState(53), CellView::DAUB_TYPE_CALLED) << "the drawn number on the card";
    EXPECT_EQ(cards[1]->getDaubState(44), CellView::DAUB_TYPE_CALLED);
}

TEST_F(PowerupAwardAnimTest, AWildStaysArmedThroughALaterAward) {
    cards[0]->placePowerup(ViewKeys::view(), 1);
    award(5, R"({"0": [{"id": 5, "type": 0, "pos": 2}]})");
    host.advance(3000);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(cards[0]->isInWildMode());
}

TEST_F(PowerupAwardAnimTest, AnAwardAlwaysEnds) {
    struct Case {
        const char* why;
        int booster;
        const char* reply;
        bool stopTweens;
        int within;
    } cases[] = {
        {"a booster without an award kind", 42, R"({"0": [{"id": 42, "type": 0, "pos": 1}]})", false, 1000},
        {"draw five without its values", 7, R"({"0": [{"id": 7, "type": 1, "pos": -1}]})", false, 1500},
        {"cards the host does not hold", 4, R"({"5": [{"id": 4, "type": 0, "pos": 1}]})", false, 1000},
        {"a card without cells", 4, R"({"0": []})", false, 1000},
        {"icons that never arrive", 4, R"({"0": [{"id": 4, "type": 0, "pos": 1}]})", true,
         static_cast<int>(PowerupAwardAnim::TIMEOUT_MS) + 100},
    };
    for (const Case& c : cases) {
        ends = 0;
        auto anim = award(c.booster, c.reply);
        if (c.stopTweens) {
            host.advance(400);
            for (const auto& flying : anim->children())
                platform::tween::TweenEngine::shared().killTweensOf(*platform::tween::DisplayTweenTarget::of(flying));
        }
        host.advance(c.within);
        EXPECT_EQ(ends, 1) << c.why;
        EXPECT_TRUE(anim->ended()) << c.why;
        EXPECT_FALSE(anim->parent()) << c.why;
        host.advance(PowerupAwardAnim::TIMEOUT_MS);
        EXPECT_EQ(ends, 1) << c.why << ": once";
    }
}

TEST_F(PowerupAwardAnimTest, CardsCleanedMeanwhileAreSkipped) {
    award(4, R"({"0": [{"id": 4, "type": 0, "pos": 0}], "1": [{"id": 4, "type": 0, "pos": 0}]})");
    cards[1]->cleanUp();
    host.advance(2500);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(cards[0]->getCellByPos(0)->waitingBooster(), 4);
}

}  // namespace
}  // namespace bingo::testing

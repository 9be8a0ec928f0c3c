#include <cmath>
#include <numeric>

#include "bingo/roomextensions/special/rm_15/PlaneRoomFixture.h"
#include "bingo/roomextensions/special/rm_15/SplRoom15BingoAnim.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using platform::Value;
using R = PlaneRoomRules;

class SplRoom15CardViewTest : public PlaneRoomFixture {
protected:
    void SetUp() override { setUpPlaneRoom(1, extra()); }
    virtual std::string extra() const { return R"({"req_city": 3})"; }

    std::size_t claims() const { return sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(); }
    bool idle(const std::shared_ptr<SplRoom15CardView>& card) {
        return until([&] { return card->rollsWaiting() == 0 && !card->flying(); });
    }
    static std::string textOf(const std::shared_ptr<SplRoom15CardView>& card, const char* name) {
        auto bg = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(card->backGround());
        auto field = bg ? std::dynamic_pointer_cast<platform::display::TextField>(bg->getChildByName(name)) : nullptr;
        return field ? field->text() : "(none)";
    }
};

// Dice of 1 everywhere but the cells given.
std::vector<int> dice(std::initializer_list<std::pair<int, int>> cells) {
    std::vector<int> out(R::CELLS, 1);
    for (const auto& [pos, die] : cells)
        out[static_cast<std::size_t>(pos)] = die;
    return out;
}

// A built card: the plane at its start, the die, seven city badges of the card's continent with
// hidden stamps, and the counter at 0 of the room's target.
TEST_F(SplRoom15CardViewTest, AnActiveCardShowsItsRoute) {
    auto card = joinCard(planeRecord());
    ASSERT_TRUE(card->initDone());
    ASSERT_TRUE(card->plane());
    EXPECT_DOUBLE_EQ(card->plane()->x(), 38.05);
    EXPECT_DOUBLE_EQ(card->plane()->y(), 292.1);
    ASSERT_TRUE(card->die());
    EXPECT_EQ(card->die()->currentFrame(), 1);
    EXPECT_EQ(card->continent(), "North");
    ASSERT_EQ(card->markers().size(), 7u);
    for (int k = 1; k <= 7; ++k) {
        auto badge = std::dynamic_pointer_cast<platform::display::MovieClip>(card->markers()[k - 1]);
        ASSERT_TRUE(badge) << k;
        EXPECT_EQ(badge->currentFrame(), k);
        EXPECT_FALSE(card->stampShown(k));
    }
    // Cities 1-4 along the bottom, 5-7 above city 4.
    EXPECT_DOUBLE_EQ(card->markers()[0]->x(), 62.8);
    EXPECT_DOUBLE_EQ(card->markers()[3]->x(), 62.8 + 3 * 51);
    EXPECT_DOUBLE_EQ(card->markers()[6]->x(), 62.8 + 3 * 51);
    EXPECT_DOUBLE_EQ(card->markers()[6]->y(), 267.7 - 3 * 51.6);
    EXPECT_EQ(textOf(card, "collectedTxt"), "0");
    EXPECT_EQ(textOf(card, "totalTxt"), "3");
    EXPECT_EQ(card->totalCount(), 3);
}

// A mark steps the plane at once; its roll shows 0.2 s later: the die turns up the cell's face,
// then the plane flies its stops (a loop when it turns at an end in mid-roll) and stamps the city.
struct Roll {
    const char* name;
    std::vector<int> dice;  // by cell
    std::vector<int> marks;
    std::vector<int> lastFlight;
    std::vector<int> cities;
};

// A target beyond the seven cities: no claim but the full card's interrupts the flights.
class SplRoom15FarTargetTest : public SplRoom15CardViewTest {
protected:
    std::string extra() const override { return R"({"req_city": 8})"; }
};

class SplRoom15RollTest : public SplRoom15FarTargetTest, public ::testing::WithParamInterface<Roll> {};

TEST_P(SplRoom15RollTest, EachMarkRollsAndFlies) {
    const auto& c = GetParam();
    auto card = joinCard(planeRecord(c.dice));
    for (std::size_t i = 0; i < c.marks.size(); ++i) {
        callAndTap(card, c.marks[i]);
        if (i + 1 < c.marks.size()) {
            ASSERT_TRUE(idle(card));
        }
    }
    EXPECT_EQ(card->approvedCities(), c.cities) << "counted at the mark";
    ASSERT_TRUE(idle(card));
    EXPECT_EQ(card->lastFlight(), c.lastFlight);
    EXPECT_EQ(card->screenPlace(), card->logicalPlace());
    auto face = std::dynamic_pointer_cast<platform::display::MovieClip>(card->die()->getChildByName("mc"));
    ASSERT_TRUE(face);
    EXPECT_EQ(face->currentFrame(), c.dice[static_cast<std::size_t>(c.marks.back())]) << "the last die's face";
    for (int city = 1; city <= 7; ++city)
        EXPECT_EQ(card->stampShown(city), std::count(c.cities.begin(), c.cities.end(), city) == 1) << city;
    EXPECT_EQ(textOf(card, "collectedTxt"), std::to_string(c.cities.size()));
    const auto& stop = card->planePath()[static_cast<std::size_t>(card->screenPlace().stop)];
    EXPECT_NEAR(card->plane()->x(), stop.x, 1e-6);
    EXPECT_NEAR(card->plane()->y(), stop.y, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, SplRoom15RollTest,
    ::testing::Values(Roll{"FromTheStart", dice({{0, 3}}), {0}, {1, 2, 3}, {3}},
                      // 6, then 3 more: 7, the loop above it, 6, 5.
                      Roll{"TurningAtTheTop", dice({{0, 6}, {1, 3}}), {0, 1}, {7, 8, 9, 10, 7, 6, 5}, {6, 5}},
                      // A roll that starts on stop 7 flies no loop.
                      Roll{"FromTheTop", dice({{0, 6}, {1, 1}, {2, 2}}), {0, 1, 2}, {6, 5}, {6, 7, 5}},
                      // 6, 1 to 7, 6 back to 1, then 2: home (with its loop) and out to 1 again.
                      Roll{"TurningAtTheStart",
                           dice({{0, 6}, {1, 1}, {2, 6}, {3, 2}}),
                           {0, 1, 2, 3},
                           {0, 11, 12, 13, 0, 1},
                           {6, 7, 1}},
                      // A city visited again counts once.
                      Roll{"AVisitedCityAgain", dice({{0, 2}, {1, 6}, {2, 4}}), {0, 1, 2}, {5, 4, 3, 2}, {2, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

// Marks faster than the plane: every roll is shown in turn, and only the first waits 0.2 s.
TEST_F(SplRoom15FarTargetTest, QuickMarksAreShownInTurn) {
    auto card = joinCard(planeRecord(dice({{0, 2}, {4, 3}, {8, 1}})));
    for (int pos : {0, 4, 8})
        callAndTap(card, pos);
    EXPECT_EQ(card->rollsWaiting(), 3u);
    EXPECT_EQ(card->logicalPlace().stop, 6);
    host.advance(150);
    EXPECT_EQ(card->die()->currentFrame(), 1) << "the first roll waits 0.2 s";
    ASSERT_TRUE(until([&] { return card->rollsWaiting() == 2; }));
    EXPECT_EQ(card->screenPlace().stop, 2) << "the first roll landed";
    EXPECT_TRUE(card->stampShown(2));
    EXPECT_FALSE(card->stampShown(5)) << "later cities wait for their rolls";
    ASSERT_TRUE(idle(card));
    EXPECT_EQ(card->screenPlace().stop, 6);
    EXPECT_EQ(card->approvedCities(), (std::vector<int>{2, 5, 6}));
}

// The card claims 0.15 s after the mark that visits its target's last city, though the plane
// is still on its way; the plane stops there and the claim goes once.
TEST_F(SplRoom15CardViewTest, TheTargetClaimsAndStopsThePlane) {
    auto card = joinCard(planeRecord(dice({{0, 1}, {1, 1}, {2, 1}})));
    callAndTap(card, 0);
    callAndTap(card, 1);
    EXPECT_EQ(claims(), 0u);
    callAndTap(card, 2);
    EXPECT_EQ(card->approvedCities().size(), 3u);
    EXPECT_FALSE(card->mouseChildren()) << "the card stops taking taps";
    host.advance(100);
    EXPECT_EQ(claims(), 0u);
    host.advance(100);
    EXPECT_EQ(claims(), 1u);
    const auto where = card->plane()->x();
    host.advance(5000);
    EXPECT_EQ(claims(), 1u);
    EXPECT_LT(card->screenPlace().stop, 3) << "the rolls still waiting are not shown";
    EXPECT_DOUBLE_EQ(card->plane()->x(), where) << "the plane stopped";
}

// A card whose every cell is marked claims even short of its target; without a target in the
// settings (a configuration error) that is the only claim.
class SplRoom15NoTargetTest : public SplRoom15CardViewTest {
protected:
    std::string extra() const override { return "{}"; }
};

TEST_F(SplRoom15FarTargetTest, AFullCardClaims) {
    auto card = joinCard(planeRecord());
    for (int pos = 0; pos < R::CELLS - 1; ++pos)
        callAndTap(card, pos);
    host.advance(3000);
    EXPECT_EQ(claims(), 0u) << "seven cities are not enough";
    callAndTap(card, R::CELLS - 1);
    ASSERT_TRUE(until([&] { return claims() > 0; }));
    host.advance(2000);
    EXPECT_EQ(claims(), 1u);
}

TEST_F(SplRoom15NoTargetTest, OnlyAFullCardClaims) {
    auto card = joinCard(planeRecord());
    EXPECT_EQ(card->totalCount(), -1);
    EXPECT_EQ(textOf(card, "totalTxt"), "-");
    callAndTap(card, 0);
    host.advance(3000);
    EXPECT_EQ(claims(), 0u) << "a missing target claims nothing";
    for (int pos = 1; pos < R::CELLS; ++pos)
        callAndTap(card, pos);
    ASSERT_TRUE(until([&] { return claims() > 0; }));
    host.advance(2000);
    EXPECT_EQ(claims(), 1u);
}

// A card joined again rebuilds its route from its marks without animation, exactly as live play
// left it: the same cities and stamps, the plane on the same stop.
struct Rejoin {
    const char* name;
    std::vector<int> dice;
    std::vector<int> marks;
    double rotation;
};

class SplRoom15RejoinTest : public SplRoom15FarTargetTest, public ::testing::WithParamInterface<Rejoin> {};

TEST_P(SplRoom15RejoinTest, ARejoinedCardEqualsLivePlay) {
    const auto& c = GetParam();
    auto live = joinCard(planeRecord(c.dice), 0);
    for (int pos : c.marks) {
        callAndTap(live, pos);
        ASSERT_TRUE(idle(live));
    }
    auto rejoined = joinCard(planeRecord(c.dice, c.marks), 1);
    // Beside the live card, so that each takes its own taps.
    rejoined->setX(420);
    EXPECT_FALSE(rejoined->flying());
    EXPECT_EQ(rejoined->rollsWaiting(), 0u);
    EXPECT_EQ(rejoined->approvedCities(), live->approvedCities());
    EXPECT_EQ(rejoined->logicalPlace(), live->logicalPlace());
    EXPECT_EQ(rejoined->screenPlace(), live->screenPlace());
    for (int city = 1; city <= 7; ++city)
        EXPECT_EQ(rejoined->stampShown(city), live->stampShown(city)) << city;
    EXPECT_EQ(textOf(rejoined, "collectedTxt"), textOf(live, "collectedTxt"));
    EXPECT_DOUBLE_EQ(rejoined->plane()->x(), live->plane()->x());
    EXPECT_DOUBLE_EQ(rejoined->plane()->y(), live->plane()->y());
    EXPECT_NEAR(std::remainder(rejoined->plane()->rotation() - c.rotation, 360), 0, 1e-9);
    for (int pos : c.marks)
        EXPECT_FALSE(rejoined->getCellByPos(pos)->mouseEnabled()) << pos;
    // Both go on alike.
    const int next = R::CELLS - 1;
    callAndTap(live, next);
    tap(rejoined, numberAt(next));
    EXPECT_EQ(rejoined->logicalPlace(), live->logicalPlace());
    EXPECT_EQ(rejoined->approvedCities(), live->approvedCities());
}

INSTANTIATE_TEST_SUITE_P(Rejoins, SplRoom15RejoinTest,
                         ::testing::Values(Rejoin{"OneRoll", dice({{0, 3}}), {0}, 0},
                                           Rejoin{"UpTheSide", dice({{0, 5}}), {0}, 270},
                                           Rejoin{"AtTheTop", dice({{0, 6}, {1, 1}}), {0, 1}, 90},
                                           Rejoin{"DownTheSide", dice({{0, 6}, {1, 2}}), {0, 1}, 90},
                                           Rejoin{"BackAlongTheBottom", dice({{0, 6}, {1, 5}}), {0, 1}, 180},
                                           Rejoin{"Home", dice({{0, 6}, {1, 1}, {2, 6}, {3, 1}}), {0, 1, 2, 3}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A card joined again that already meets its target claims once its mediator listens, and only
// while the player is in the running game.
TEST_F(SplRoom15CardViewTest, ARejoinedCardAtItsTargetClaimsOnce) {
    const auto d = dice({{0, 1}, {1, 1}, {2, 1}});
    room->setUserActiveGameStatus(ModelKeys::model(), false);
    auto watching = joinCard(planeRecord(d, {0, 1, 2}), 0);
    host.advance(1000);
    EXPECT_EQ(claims(), 0u) << "not in the running game";
    room->setUserActiveGameStatus(ModelKeys::model(), true);
    auto card = joinCard(planeRecord(d, {0, 1, 2}), 1);
    EXPECT_EQ(card->approvedCities().size(), 3u);
    ASSERT_TRUE(until([&] { return claims() > 0; }));
    host.advance(3000);
    EXPECT_EQ(claims(), 1u);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO)[0].get("cid").toInt(), 1);
}

// A won card shows its win at once: no die, no badges, the plane at its start.
TEST_F(SplRoom15CardViewTest, AnInactiveCardShowsItsWinOnly) {
    auto card = joinCard(planeRecord({}, {0, 1, 2}, 0, false));
    EXPECT_FALSE(card->die());
    EXPECT_TRUE(card->markers().empty());
    EXPECT_DOUBLE_EQ(card->plane()->x(), 38.05);
    EXPECT_TRUE(card->approvedCities().empty());
    EXPECT_TRUE(card->winAnim());
}

// The win shows the souvenir the card carried, on the frame of the player's collection level;
// a card without one hides it, and an item the level has no souvenir for counts as none.
TEST_F(SplRoom15CardViewTest, TheWinShowsTheCarriedSouvenir) {
    struct Case {
        int item, frame;
    };
    for (const Case c : {Case{3, 3}, Case{0, 0}, Case{12, 0}}) {
        SCOPED_TRACE(c.item);
        auto card = joinCard(planeRecord({}, {}, c.item), static_cast<unsigned>(cards.size()));
        reply(core::BingoSFSEvent::ACK_BINGO_CALL,
              R"({"cid": )" + std::to_string(card->id()) + R"(, "cdStus": 1, "bingo": 1, "rank": 0})");
        auto win = std::dynamic_pointer_cast<SplRoom15BingoAnim>(card->winAnim());
        ASSERT_TRUE(win);
        ASSERT_TRUE(win->scriptChild());
        auto item = std::dynamic_pointer_cast<platform::display::MovieClip>(win->scriptChild()->getChildByName("item"));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->visible(), c.frame > 0);
        if (c.frame > 0) {
            EXPECT_EQ(item->currentFrame(), c.frame);
        }
    }
}

// Dice that are not one 1-6 per cell give no special content: marks move nothing.
TEST_F(SplRoom15CardViewTest, BadDiceMoveNothing) {
    for (const auto& bad : {std::vector<int>(R::CELLS, 7), std::vector<int>(5, 2), std::vector<int>(R::CELLS, 0)}) {
        auto card = joinCard(planeRecord(bad), static_cast<unsigned>(cards.size()));
        const int pos = static_cast<int>(cards.size()) - 1;
        callAndTap(card, pos);
        host.advance(3000);
        EXPECT_EQ(card->logicalPlace().stop, 0);
        EXPECT_EQ(card->rollsWaiting(), 0u);
        EXPECT_DOUBLE_EQ(card->plane()->x(), 38.05);
    }
}

// A free cell placed by a booster rolls its die like a daub and is reported, its seq counting
// the card's marks before it as every daub message does.
TEST_F(SplRoom15CardViewTest, AFreeCellRollsItsDie) {
    auto card = joinCard(planeRecord(dice({{5, 4}})));
    room->cards()[0]->pushBooster(ModelKeys::model(), 5, PowerupTypes::BSTR_FCLL1);
    card->getCellByPos(5)->playPlaceAnim(PowerupTypes::BSTR_FCLL1, {});
    const auto reported = sent(core::SFSProConstants::AEVT_DAUB_FCELL);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].get("pos").toInt(), 5);
    EXPECT_EQ(reported[0].get("seq").toInt(), 1) << "the card's first mark, counted with itself";
    EXPECT_EQ(card->logicalPlace().stop, 4);
    ASSERT_TRUE(idle(card));
    EXPECT_TRUE(card->stampShown(4));
}

// Clean-up in the middle of a flight ends every step: nothing moves or is sent after.
TEST_F(SplRoom15CardViewTest, CleanUpMidFlightEndsItsSteps) {
    auto card = joinCard(planeRecord(dice({{0, 6}})));
    callAndTap(card, 0);
    host.advance(900);
    ASSERT_TRUE(card->flying());
    const auto before = sentCodes.size();
    card->cleanUp();
    host.advance(8000);
    EXPECT_EQ(sentCodes.size(), before);
    EXPECT_FALSE(card->plane());
}

}  // namespace
}  // namespace bingo::testing

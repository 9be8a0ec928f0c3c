#include <numeric>

#include "bingo/roomextensions/special/rm_14/RocketRoomFixture.h"
#include "bingo/roomextensions/special/rm_14/SplRoom14BingoAnim.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "platform/display/MovieClip.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using platform::Value;
using R = RocketRoomRules;

class SplRoom14CardViewTest : public RocketRoomFixture {
protected:
    void SetUp() override {
        setUpRocketRoom();
        context->eventDispatcher()->addEventListener(core::SoundPlayEvent::PLAY, [this](platform::events::Event& e) {
            sounds.push_back(static_cast<core::SoundPlayEvent&>(e).id());
        });
    }

    // The last core::SFSProConstants::AEVT_SAVE_FRDATA position sent.
    int lastSaved() const {
        auto saves = sent(core::SFSProConstants::AEVT_SAVE_FRDATA);
        return saves.empty() ? -99 : saves.back().get("pos").toInt();
    }
    // A rocket placed on a fresh card by marking `from`, ready for the next mark.
    std::shared_ptr<SplRoom14CardView> rocketOn(int from, const std::vector<int>& marks = {}) {
        auto card = joinCard(rocketRecord(R::TYPE_NO_PATH, marks));
        callAndTap(card, from);
        EXPECT_TRUE(ready(card));
        return card;
    }

    std::vector<std::string> sounds;
};

// The first mark places a rocket; the card is busy with its pop until it ends.
TEST_F(SplRoom14CardViewTest, TheFirstMarkPlacesARocket) {
    auto card = joinCard(rocketRecord());
    ASSERT_TRUE(card->initialized());
    EXPECT_EQ(card->rocketReadyPos(), R::TYPE_NO_PATH);
    EXPECT_EQ(card->starAlpha(5), 1) << "unmarked cells show lit stars";
    EXPECT_FALSE(card->flagShown(5));
    callAndTap(card, 5);
    EXPECT_EQ(card->rocketReadyPos(), 5);
    ASSERT_TRUE(card->rocket());
    EXPECT_TRUE(card->busy()) << "the pop is under way";
    EXPECT_EQ(sounds, std::vector<std::string>{"82"});
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_SAVE_FRDATA).size(), 1u);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_SAVE_FRDATA)[0].get("pos").toInt(), 5);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_SAVE_FRDATA)[0].get("val").toInt(), 0);
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_DAUB_SPECL).empty());
    ASSERT_TRUE(ready(card));
    EXPECT_EQ(card->starAlpha(5), 1) << "the rocket's cell keeps its star";
    // A number not yet called cannot be daubed.
    tap(card, numberAt(9));
    EXPECT_EQ(card->getCellByPos(9)->daubState(), CellView::DAUB_TYPE_UNDAUBD);
}

// A mark in line launches the rocket: core::SFSProConstants::AEVT_DAUB_SPECL reports the cells between that were not
// marked, core::SFSProConstants::AEVT_SAVE_FRDATA that the card has no rocket; the flight blasts every walked cell and
// lands.
struct Launch {
    int rocket, target;
    std::vector<int> marked;  // before the launch, besides the rocket's cell
    std::vector<int> reported;
    int pathType;
    double angle;
};

class SplRoom14LaunchTest : public SplRoom14CardViewTest, public ::testing::WithParamInterface<Launch> {};

TEST_P(SplRoom14LaunchTest, AMarkInLineLaunchesTheRocketAlongItsPath) {
    const auto& c = GetParam();
    auto card = rocketOn(c.rocket, c.marked);
    sentCodes.clear();
    sentParams.clear();
    sounds.clear();
    callAndTap(card, c.target);
    EXPECT_TRUE(card->isAnim());
    EXPECT_EQ(card->lastPathType(), c.pathType);
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), c.reported.empty() ? 0u : 1u);
    if (!c.reported.empty()) {
        const auto flight = sent(core::SFSProConstants::AEVT_DAUB_SPECL)[0];
        EXPECT_EQ(flight.get("valid_pos").toInt(), c.rocket);
        EXPECT_EQ(ints(flight.get("jsdbdPos")), c.reported);
        EXPECT_EQ(ints(flight.get("jsdbdSeq")), std::vector<int>{c.pathType});
    }
    EXPECT_EQ(lastSaved(), R::TYPE_NO_PATH);
    // Order on the wire: the tap, then the flight, then the save.
    EXPECT_EQ(sentCodes.front(), core::SFSProConstants::AEVT_DAUB_CELL);
    EXPECT_EQ(sentCodes.back(), core::SFSProConstants::AEVT_SAVE_FRDATA);
    for (int pos : c.reported)
        EXPECT_TRUE(room->cards()[0]->hasMarked(pos)) << "the card model holds " << pos;
    ASSERT_TRUE(card->rocket());
    auto mc = std::dynamic_pointer_cast<platform::display::MovieClip>(card->rocket()->getChildByName("mc"));
    ASSERT_TRUE(mc);
    ASSERT_TRUE(until([&] { return card->rocketReadyPos() == R::TYPE_NO_PATH; })) << "the turn ends";
    EXPECT_DOUBLE_EQ(mc->rotation(), c.angle);
    EXPECT_EQ(mc->currentFrame(), 2) << "flying";
    EXPECT_EQ(sounds.back(), "83");
    ASSERT_TRUE(ready(card));
    EXPECT_FALSE(card->rocket()) << "landed and gone";
    const auto walk = R::flight(c.rocket, c.target)->walk;
    for (int pos : walk) {
        EXPECT_EQ(card->getCellByPos(pos)->daubState(), CellView::DAUB_TYPE_CALLED) << pos;
        EXPECT_TRUE(card->flagShown(pos)) << pos;
    }
    EXPECT_TRUE(until([&] {
        return std::all_of(walk.begin(), walk.end(), [&](int pos) { return card->starAlpha(pos) == 0; });
    })) << "every walked star goes out";
}

INSTANTIATE_TEST_SUITE_P(Flights, SplRoom14LaunchTest,
                         ::testing::Values(Launch{0, 15, {}, {5, 10}, R::TYPE_DIAGONAL_DOWN, R::ROCKET_DIR_DOWN_RIGHT},
                                           Launch{15, 0, {10}, {5}, R::TYPE_DIAGONAL_UP, R::ROCKET_DIR_UP_LEFT},
                                           Launch{3, 12, {}, {6, 9}, R::TYPE_DIAGONAL_UP, R::ROCKET_DIR_UP_RIGHT},
                                           Launch{12, 3, {}, {9, 6}, R::TYPE_DIAGONAL_DOWN, R::ROCKET_DIR_DOWN_LEFT},
                                           Launch{0, 12, {4}, {8}, R::TYPE_HORIZONTAL, R::ROCKET_DIR_RIGHT},
                                           Launch{0, 3, {}, {1, 2}, R::TYPE_VERTICAL, R::ROCKET_DIR_DOWN},
                                           Launch{5, 6, {}, {}, R::TYPE_VERTICAL, R::ROCKET_DIR_DOWN}));

// Out of line the rocket blows up where it stood and a new one stands on the marked cell.
// A tap on a called number while a rocket flies is a daub: the cell is daubed and reported at
// once, whatever moves.
TEST_F(SplRoom14CardViewTest, ATapWhileTheRocketFliesIsADaub) {
    auto card = rocketOn(12);
    callAndTap(card, 3);  // up-right along the diagonal 12, 9, 6, 3
    ASSERT_TRUE(card->isAnim()) << "the rocket flies";
    callAndTap(card, 4);
    EXPECT_EQ(card->getCellByPos(4)->daubState(), CellView::DAUB_TYPE_CALLED) << "during the flight";
    std::vector<int> daubed;
    for (const auto& daub : sent(core::SFSProConstants::AEVT_DAUB_CELL))
        daubed.push_back(daub.get("pos").toInt());
    EXPECT_EQ(daubed, (std::vector<int>{12, 3, 4})) << "every tap went out";
    EXPECT_TRUE(room->cards()[0]->hasMarked(4));
}

TEST_F(SplRoom14CardViewTest, AMarkOutOfLineBlowsTheRocketUpAndMovesIt) {
    auto card = rocketOn(0);
    sounds.clear();
    callAndTap(card, 6);
    EXPECT_FALSE(card->rocket()) << "the old rocket is gone at once";
    EXPECT_EQ(card->rocketReadyPos(), 6);
    EXPECT_EQ(card->explosionsShown(), 1u);
    EXPECT_EQ(sounds, std::vector<std::string>{"81"});
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_DAUB_SPECL).empty());
    EXPECT_TRUE(card->busy());
    ASSERT_TRUE(until([&] { return card->rocket() != nullptr; })) << "a new rocket 0.5 s later";
    EXPECT_EQ(lastSaved(), 6);
    EXPECT_EQ(sounds.back(), "82");
    ASSERT_TRUE(ready(card));
    EXPECT_EQ(card->starAlpha(0), 0);
    EXPECT_TRUE(card->flagShown(0));
    EXPECT_EQ(card->starAlpha(6), 1) << "the new rocket's cell keeps its star";
}

// Sixteen marked cells claim once, at whichever step makes the sixteenth: with no rocket the
// placement, in line (10 -> 15) the arrival, out of line (9 -> 15) the new rocket's placement.
class SplRoom14BlackoutTest : public SplRoom14CardViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(SplRoom14BlackoutTest, TheSixteenthMarkedCellClaimsOnce) {
    std::vector<int> fifteen;
    for (int id = 0; id < R::CELLS - 1; ++id)
        fifteen.push_back(id);
    auto card = joinCard(rocketRecord(GetParam(), fifteen));
    ASSERT_TRUE(ready(card));
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty());
    callAndTap(card, 15);
    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); }));
    EXPECT_TRUE(card->isBingo());
    host.advance(5000);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Steps, SplRoom14BlackoutTest, ::testing::Values(R::TYPE_NO_PATH, 10, 9));

// A round joined again: marks show flags, the saved rocket stands again and is saved again once
// the mediator listens; a saved value that is no marked cell, or no set at all, means no rocket.
struct Joined {
    std::optional<int> saved;
    int rocket;
};

class SplRoom14JoinedTest : public SplRoom14CardViewTest, public ::testing::WithParamInterface<Joined> {};

TEST_P(SplRoom14JoinedTest, AJoinedCardRestoresItsMarksAndItsRocket) {
    const auto& c = GetParam();
    auto card = joinCard(rocketRecord(c.saved, {1, 7, 12}));
    EXPECT_EQ(card->rocketReadyPos(), c.rocket);
    EXPECT_EQ(card->rocket() != nullptr, c.rocket >= 0);
    if (c.rocket >= 0) {
        EXPECT_EQ(sent(core::SFSProConstants::AEVT_SAVE_FRDATA).size(), 1u);
        EXPECT_EQ(lastSaved(), c.rocket);
        EXPECT_EQ(card->starAlpha(c.rocket), 1);
        EXPECT_FALSE(card->flagShown(c.rocket));
        EXPECT_EQ(sounds, std::vector<std::string>{"82"});
    } else {
        EXPECT_TRUE(sent(core::SFSProConstants::AEVT_SAVE_FRDATA).empty());
        EXPECT_TRUE(sounds.empty());
    }
    for (int pos : {1, 12}) {
        EXPECT_TRUE(card->flagShown(pos));
        EXPECT_EQ(card->starAlpha(pos), 0);
    }
    EXPECT_EQ(card->starAlpha(0), 1);
}

INSTANTIATE_TEST_SUITE_P(SavedRockets, SplRoom14JoinedTest,
                         ::testing::Values(Joined{7, 7}, Joined{R::TYPE_NO_PATH, R::TYPE_NO_PATH},
                                           Joined{std::nullopt, R::TYPE_NO_PATH}, Joined{9, R::TYPE_NO_PATH},
                                           Joined{40, R::TYPE_NO_PATH}));

// A card joined again with all sixteen cells marked but no claim made claims once, as soon as
// its mediator listens.
TEST_F(SplRoom14CardViewTest, AJoinedCompleteCardClaimsOnce) {
    std::vector<int> all(R::CELLS);
    std::iota(all.begin(), all.end(), 0);
    auto card = joinCard(rocketRecord(R::TYPE_NO_PATH, all));
    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); }));
    host.advance(3000);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u);
    EXPECT_TRUE(card->isBingo());
}

// A free cell placed by a booster neither places nor launches a rocket.
TEST_F(SplRoom14CardViewTest, AFreeCellBoosterMovesNoRocket) {
    auto card = rocketOn(0);
    const auto key = ModelKeys::model();
    room->cards()[0]->pushBooster(key, 6, PowerupTypes::BSTR_FCLL1);
    card->getCellByPos(6)->playPlaceAnim(PowerupTypes::BSTR_FCLL1, {});
    ASSERT_TRUE(until([&] { return card->flagShown(6); }));
    EXPECT_EQ(card->rocketReadyPos(), 0) << "the rocket stays";
    EXPECT_FALSE(card->isAnim());
    EXPECT_EQ(card->explosionsShown(), 0u);
    auto number = std::dynamic_pointer_cast<platform::display::MovieClip>(card->getCellByPos(6)->textToDisplay());
    ASSERT_TRUE(number);
    EXPECT_EQ(number->currentFrame(), 2) << "the booster cell shows its daubed number";
}

// The item a card carries shows faintly behind the cells and at the heart of its win.
TEST_F(SplRoom14CardViewTest, TheCarriedItemShowsAsWatermarkAndInTheWin) {
    auto card = joinCard(rocketRecord(R::TYPE_NO_PATH, {}, 3));
    auto bg = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(card->backGround());
    auto bgMc = std::dynamic_pointer_cast<platform::display::MovieClip>(bg->getChildByName("bgMc"));
    ASSERT_TRUE(bgMc);
    EXPECT_EQ(bgMc->currentFrame(), 2);
    ASSERT_TRUE(until([&] { return card->watermark() && card->watermark()->alpha() == 0.3; }));
    auto icon = std::dynamic_pointer_cast<platform::display::MovieClip>(card->watermark());
    EXPECT_EQ(icon->currentFrame(), 3) << "item 3 at level 1";
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"cid": 0, "cdStus": 1, "bingo": 1, "rank": 0})");
    auto win = std::dynamic_pointer_cast<SplRoom14BingoAnim>(card->winAnim());
    ASSERT_TRUE(win);
    ASSERT_TRUE(win->scriptChild());
    auto item = std::dynamic_pointer_cast<platform::display::MovieClip>(win->scriptChild()->getChildByName("collItem"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->currentFrame(), 3);
    EXPECT_FALSE(win->scriptChild()->getChildByName("spark1")->visible());
}

// Clean-up in the middle of a flight ends every delayed step: nothing touches the card after.
TEST_F(SplRoom14CardViewTest, CleanUpMidFlightEndsItsSteps) {
    auto card = rocketOn(0);
    callAndTap(card, 15);
    host.advance(600);
    const auto before = sentCodes.size();
    card->cleanUp();
    host.advance(5000);
    EXPECT_EQ(sentCodes.size(), before);
    EXPECT_FALSE(card->rocket());
}

}  // namespace
}  // namespace bingo::testing

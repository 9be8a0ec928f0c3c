#include "bingo/roomextensions/special/rm_19/DiverRoomFixture.h"
#include "bingo/roomextensions/special/rm_19/SplRoom19BingoAnim.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "rules/models/room/powerup/PowerupTypes.h"

namespace bingo::testing {
namespace {

using platform::Value;

class SplRoom19CardViewTest : public DiverRoomFixture {
protected:
    void SetUp() override { setUpDiverRoom(); }
};

// A daub uncovers the cell's coins; the diver swims a row per coin, shoots the bundle in his row
// and its coins fly into the chest one by one, every 0.5 s.
TEST_F(SplRoom19CardViewTest, ADaubRevealsCoinsTheDiverShootsThemIntoTheChest) {
    auto card = joinCard(diverRecord(items({{2, 2}}), 0));
    ASSERT_TRUE(card->cardInitialized());
    EXPECT_EQ(card->counterText(), "0/12");
    ASSERT_TRUE(card->figure(SplRoom19CardView::IDLE));
    EXPECT_TRUE(card->figure(SplRoom19CardView::IDLE)->visible());
    EXPECT_FALSE(card->figure(SplRoom19CardView::SHOOT)->visible());
    EXPECT_EQ(card->figure(SplRoom19CardView::IDLE)->y(), card->diverPlace(0).y);
    callAndTap(card, 2);  // column 0, row 2: two coins
    EXPECT_TRUE(card->itemArt(2)) << "the bundle shows on its cell";
    EXPECT_TRUE(card->revealing());
    EXPECT_EQ(card->diverRow(), 2);
    host.advance(250);
    EXPECT_TRUE(card->figure(SplRoom19CardView::DOWN)->visible()) << "swimming down";
    ASSERT_TRUE(until([&] { return card->figure(SplRoom19CardView::SHOOT)->visible(); }));
    EXPECT_EQ(card->figure(SplRoom19CardView::IDLE)->y(), card->diverPlace(2).y);
    ASSERT_TRUE(until([&] { return card->itemsFlying() == 2; }));
    EXPECT_FALSE(card->itemArt(2)) << "the shot bundle leaves its cell";
    ASSERT_TRUE(until([&] { return card->coinsCollected() == 1; }));
    EXPECT_EQ(card->counterText(), "1/12");
    EXPECT_EQ(card->itemsFlying(), 1u);
    ASSERT_TRUE(until([&] { return !card->revealing(); }));
    EXPECT_EQ(card->counterText(), "2/12");
    EXPECT_EQ(claims(), 0u);
}

// A tap on a called number while the diver swims and shoots is a daub like any other: the cell is
// daubed and reported at once, and its reveal waits its turn.
TEST_F(SplRoom19CardViewTest, ATapDuringARevealIsADaub) {
    auto card = joinCard(diverRecord(items({{2, 2}}), 0));
    callAndTap(card, 2);
    ASSERT_TRUE(card->revealing());
    for (int cell : {6, 11, 17}) {
        callAndTap(card, cell);
        EXPECT_EQ(card->getCellByPos(cell)->daubState(), CellView::DAUB_TYPE_CALLED) << cell;
    }
    const auto daubs = sent(core::SFSProConstants::AEVT_DAUB_CELL);
    ASSERT_EQ(daubs.size(), 4u) << "every tap went out";
    EXPECT_EQ(daubs[3].get("pos").toInt(), 17);
    EXPECT_EQ(card->revealsWaiting(), 3u);
    ASSERT_TRUE(until([&] { return !card->revealing(); }));
    EXPECT_EQ(card->revealsWaiting(), 0u);
}

// Marks that come during a reveal wait their turn; a value below 1 ends its reveal at once and
// the next one starts.
TEST_F(SplRoom19CardViewTest, RevealsRunOneAtATimeAndANothingCellEndsAtOnce) {
    auto card = joinCard(diverRecord(items({{3, 0}, {8, 1}}), 3));
    const auto key = ModelKeys::model();
    callAndTap(card, 3);  // hides nothing
    EXPECT_FALSE(card->revealing());
    EXPECT_FALSE(card->itemArt(3));
    EXPECT_EQ(card->diverRow(), 3);
    callAndTap(card, 8);  // column 1, row 3: one coin, one row down to 4
    ASSERT_TRUE(card->revealing());
    // Two free cells land during the reveal: they wait.
    for (int cell : {13, 9}) {
        room->cards()[0]->pushBooster(key, cell, PowerupTypes::BSTR_FCLL1);
        card->getCellByPos(cell)->playPlaceAnim(PowerupTypes::BSTR_FCLL1, {});
    }
    EXPECT_EQ(card->revealsWaiting(), 2u);
    EXPECT_FALSE(card->itemArt(13));
    ASSERT_TRUE(until([&] { return !card->revealing(); }));
    EXPECT_EQ(card->revealsWaiting(), 0u);
    // 8: down to row 4, nothing there; 13 (column 2, row 3): up to 3, where 13 is nearer than 8
    // and is shot; 9 (column 1, row 4): up to 2, nothing there.
    EXPECT_EQ(card->diverRow(), 2);
    EXPECT_EQ(card->coinsCollected(), 1);
    EXPECT_TRUE(card->itemArt(8) && card->itemArt(9));
    EXPECT_FALSE(card->itemArt(13));
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_FCELL).size(), 2u) << "free cells are reported";
}

// The claim comes at the arrival of the coin that reaches the target; the rest of that bundle
// and the marks still queued count for nothing.
TEST_F(SplRoom19CardViewTest, TheCoinThatReachesTheTargetClaimsOnce) {
    setExtra(R"({"req_coins":5})");
    auto card = joinCard(diverRecord(items({{3, 3}, {6, 4}, {19, 4}}), 0));
    playLive(card, {3});
    EXPECT_EQ(card->counterText(), "3/5");
    callAndTap(card, 6);  // four coins, up to row 1, where they are shot
    ASSERT_TRUE(until([&] { return card->itemsFlying() == 4; }));
    card->getCellByPos(19)->playPlaceAnim(PowerupTypes::BSTR_FCLL1, {});
    ASSERT_TRUE(until([&] { return card->bingoMade(); }));
    EXPECT_EQ(card->coinsCollected(), 5);
    EXPECT_EQ(card->counterText(), "5/5");
    EXPECT_EQ(card->itemsFlying(), 0u) << "the coins still on their way vanish";
    EXPECT_FALSE(card->figure(SplRoom19CardView::SHOOT));
    EXPECT_TRUE(card->figure(SplRoom19CardView::IDLE)->visible());
    host.advance(5000);
    EXPECT_EQ(card->coinsCollected(), 5);
    EXPECT_FALSE(card->itemArt(19)) << "the queued free cell is never revealed";
    EXPECT_EQ(claims(), 1u);
}

// A card joined again is played through its marks without animation and stands exactly where
// live play left the same marks.
TEST_F(SplRoom19CardViewTest, ARejoinedCardEqualsLivePlay) {
    struct Case {
        const char* what;
        std::vector<int> values;
        int start;
        std::vector<int> marks;
    };
    const std::vector<Case> cases = {
        {"coins out of reach wait on their cells", items({{0, 2}, {10, 3}}), 0, {0, 10}},
        {"a pearl is shot in his row", items({{16, R::PEARL}, {1, 2}}), 1, {16, 1}},
        {"the nearer of two items first", items({{6, R::PEARL}, {16, R::PEARL}, {13, 2}, {8, 2}}), 3, {6, 16, 13, 8}},
        {"turning at the bottom", items({{4, 4}, {18, 1}}), 4, {4, 18}},
        {"cells hiding nothing", items({{2, 0}, {7, -1}, {12, 2}}), 2, {2, 7, 12}},
        {"the target is reached", items({{3, 3}, {6, 4}, {19, 4}, {1, 2}}, 4), 0, {3, 6, 19, 1}},
    };
    setExtra(R"({"req_coins":5})");
    unsigned next = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto claimsBefore = claims();
        const unsigned liveIndex = next++;
        auto live = joinCard(diverRecord(c.values, c.start), liveIndex);
        playLive(live, c.marks);
        // What the server saved of the live round comes back as the joined card.
        auto again = joinCard(diverRecord(c.values, c.start, room->cards()[liveIndex]->daubSequences()), next++);
        EXPECT_EQ(again->diverRow(), live->diverRow());
        EXPECT_EQ(again->diverDir(), live->diverDir());
        EXPECT_EQ(again->counterText(), live->counterText());
        EXPECT_EQ(again->pearlCollected(), live->pearlCollected());
        EXPECT_EQ(again->bingoMade(), live->bingoMade());
        if (!live->bingoMade()) {
            for (int id = 0; id < R::CELLS; ++id)
                EXPECT_EQ(again->itemArt(id) != nullptr, live->itemArt(id) != nullptr) << "cell " << id;
        }
        EXPECT_EQ(again->figure(SplRoom19CardView::IDLE)->y(), live->figure(SplRoom19CardView::IDLE)->y());
        ASSERT_TRUE(until([&] { return claims() == claimsBefore + (live->bingoMade() ? 2u : 0u); }))
            << "a rejoined card at its target claims as the live one did";
    }
}

// A joined card that already holds its coins claims once, when its mediator listens.
TEST_F(SplRoom19CardViewTest, AJoinedCardAtItsTargetClaimsOnceAfterItsMediator) {
    auto record = diverRecord(items({}, 4), 0);
    // Four coins a cell from row 0: rows 4, 0 and 4 again, each shot as he gets there.
    std::vector<int> marks = {4, 0, 9};
    record = diverRecord(items({}, 4), 0, marks);
    auto card = std::make_shared<SplRoom19CardView>();
    record.set("id", 0);
    auto cardsObject = Value::object();
    cardsObject.set("0", record);
    ASSERT_TRUE(room->addCard(ModelKeys::model(), 0, CardRecord::joinedCards(cardsObject, 4, 5)[0]));
    for (int id : marks)
        call(numberAt(id));
    card->init(room, pool, room->cards()[0]);
    EXPECT_TRUE(card->bingoMade());
    EXPECT_EQ(card->counterText(), "12/12");
    EXPECT_EQ(claims(), 0u) << "no mediator yet";
    root->addChild(card);
    cards.push_back(card);
    ASSERT_TRUE(until([&] { return claims() == 1u; }));
    host.advance(3000);
    EXPECT_EQ(claims(), 1u);
}

// A room whose settings give no coin target is a configuration fault: its cards claim nothing.
TEST_F(SplRoom19CardViewTest, AMissingTargetGivesNoClaim) {
    setExtra(R"({"other":1})");
    auto card = joinCard(diverRecord(items({}, 4), 0, {4, 9, 2, 7, 0}));
    EXPECT_EQ(card->counterText(), "0/0");
    EXPECT_FALSE(card->bingoMade());
    playLive(card, {1, 6});
    host.advance(3000);
    EXPECT_EQ(claims(), 0u);
}

// Malformed hidden sets give a plain card: no diver, no reveal, no claim, and no crash.
TEST_F(SplRoom19CardViewTest, BadSetsGiveAPlainCard) {
    struct Bad {
        const char* what;
        Value set1;
        Value set2;
    };
    const std::vector<Bad> bad = {
        {"short set", list(std::vector<int>(19, 1)), list({0})},
        {"start row off the card", list(std::vector<int>(20, 1)), list({5})},
        {"no start row", list(std::vector<int>(20, 1)), Value::array()},
        {"a huge bundle", list(items({{3, 1000}})), list({0})},
    };
    for (unsigned i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(bad[i].what);
        auto record = diverRecord(items({}), 0);
        record.set("bhid_set1", bad[i].set1);
        record.set("bhid_set2", bad[i].set2);
        auto plain = joinCard(record, i);
        EXPECT_FALSE(plain->figure(SplRoom19CardView::IDLE)) << "no diver";
        callAndTap(plain, 1);
        EXPECT_EQ(plain->getCellByPos(1)->daubState(), CellView::DAUB_TYPE_CALLED) << "it still daubs";
        EXPECT_FALSE(plain->itemArt(1));
        EXPECT_FALSE(plain->revealing());
    }
}

// A card that has won already gets no diver and shows its pearl in the finished win.
TEST_F(SplRoom19CardViewTest, AWonCardShowsItsPearlAndMakesNoClaim) {
    auto card = joinCard(diverRecord(items({{15, R::PEARL}}), 0, {15, 1}, false));
    EXPECT_FALSE(card->figure(SplRoom19CardView::IDLE));
    EXPECT_EQ(card->pearlCollected(), 1);
    EXPECT_EQ(card->itemId(), 1);
    auto win = std::dynamic_pointer_cast<SplRoom19BingoAnim>(card->winAnim());
    ASSERT_TRUE(win);
    EXPECT_TRUE(win->pearlShown());
    callAndTap(card, 7);
    host.advance(3000);
    EXPECT_EQ(claims(), 0u);
}

// The pearl a card shot shows in its win; a card without one shows an empty shell.
TEST_F(SplRoom19CardViewTest, TheWinShowsThePearlWhenTheCardHasOne) {
    for (bool withPearl : {true, false}) {
        auto card = joinCard(diverRecord(items({{15, withPearl ? R::PEARL : 1}}), 0), withPearl ? 0 : 1);
        playLive(card, {15});
        EXPECT_EQ(card->pearlCollected(), withPearl ? 1 : 0);
        reply(core::BingoSFSEvent::ACK_BINGO_CALL,
              std::string(R"({"cid": )") + (withPearl ? "0" : "1") + R"(, "cdStus": 1, "bingo": 1, "rank": 0})");
        auto win = std::dynamic_pointer_cast<SplRoom19BingoAnim>(card->winAnim());
        ASSERT_TRUE(win);
        EXPECT_EQ(win->pearlShown(), withPearl);
    }
}

// The end of the game stops the reveals; clean-up ends every delayed step.
TEST_F(SplRoom19CardViewTest, GameOverAndCleanUpStopTheSteps) {
    auto card = joinCard(diverRecord(items({{2, 2}}), 0));
    callAndTap(card, 2);
    host.advance(300);
    setInGame(false);
    host.advance(5000);
    EXPECT_EQ(card->coinsCollected(), 0) << "nothing arrives once the game is over";
    callAndTap(card, 7);
    EXPECT_FALSE(card->itemArt(7));
    setInGame(true);
    auto other = joinCard(diverRecord(items({{2, 2}}), 0), 1);
    callAndTap(other, 2);
    host.advance(1200);
    const auto before = sentCodes.size();
    other->cleanUp();
    host.advance(5000);
    EXPECT_EQ(sentCodes.size(), before);
}

}  // namespace
}  // namespace bingo::testing

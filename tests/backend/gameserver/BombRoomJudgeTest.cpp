/*
 * Drives the judge of room rm_07 directly on a ServerCard: dealing bombs, judging a blast and
 * saving a detonator. Hidden set 1 holds a card's bombs, and hidden set 2 holds, for a detonator's
 * cell, the count of calls at which it was made; it goes off three calls later. The count so far
 * comes in through RoomJudge::Context, so the tests move a round on just by passing a greater
 * number. The judging methods return the reason for a refusal, and an empty one means accepted.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/BombRoomRules.h"

namespace backend::bombroomjudgetest {
namespace {

using platform::Value;

Value list(const std::vector<int>& values) {
    auto out = Value::array();
    for (int v : values)
        out.push(Value(v));
    return out;
}

// A client's request to blast: source is the bomb's cell and cells are those it wants marked.
// jsdbdSeq gets one entry for each cell, counting up from 2, so {8, 13} goes with {2, 3}.
Value blast(int source, const std::vector<int>& cells) {
    auto params = Value::object();
    params.set("cid", Value(0));
    params.set("valid_pos", Value(source));
    params.set("jsdbdPos", list(cells));
    std::vector<int> seq(cells.size());
    std::iota(seq.begin(), seq.end(), 2);
    params.set("jsdbdSeq", list(seq));
    return params;
}

Value save(int pos) {
    auto params = Value::object();
    params.set("cid", Value(0));
    params.set("pos", Value(pos));
    // The value sent is 1, which differs from the counts the tests put in the context, so a stored
    // 4 or 7 can be told from the client's number.
    params.set("val", Value(1));
    return params;
}

// The player's daub of a cell at the given count of calls, as the game server accepts it.
void daub(ServerCard& card, int pos, int called) {
    // Both steps are needed to arm a bomb: mark() alone sets the cell, and daubAccepted() lets the
    // judge note the call it happened at.
    card.mark(pos);
    RoomJudges::of("rm_07").daubAccepted(card, pos, RoomJudge::Context{.calledCount = called});
}

// A bomb card: a row bomb at 3, a cross bomb at 0, the rest plain.
ServerCard bombCard() {
    std::vector<int> numbers(25);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    // Cells run down the columns in fives, so the row through 3 is 3, 8, 13, 18, 23, and the cross
    // at corner 0 has 1 and 5 as its neighbours on the card.
    std::vector<int> set1(25, 0);
    set1[3] = bingo::BombRoomRules::ROW_BOMB;
    set1[0] = bingo::BombRoomRules::CROSS_BOMB;
    card.setHiddenSets(set1, std::vector<int>(25, 0));
    return card;
}

TEST(BombRoomJudge, EachCardIsDealtItsBombs) {
    std::mt19937 random(7);
    std::vector<int> numbers(25, 1);
    ServerCard card(0, numbers);
    RoomJudges::of("rm_07").deal(card, random, 1);
    const auto wire = card.toWire();
    int bombs = 0;
    // The bombs are counted in the wire form, where 0 is a plain cell and 1 to 3 are bombs.
    for (const auto& v : wire.get("bhid_set1").elements()) {
        EXPECT_GE(v.toInt(), 0);
        EXPECT_LE(v.toInt(), 3);
        bombs += v.toInt() > 0;
    }
    EXPECT_EQ(bombs, bingo::BombRoomRules::BOMBS_PER_CARD);
    EXPECT_EQ(wire.get("bhid_set2").length(), 25u);
}

TEST(BombRoomJudge, ABlastIsAcceptedOnlyAsTheCardAndTheCallsAllow) {
    struct Case {
        const char* what;
        std::function<void(ServerCard&)> prepare;
        Value params;
        int called;
        bool accepted;
    };
    // Both bombs are daubed at call 1 and cell 6 at call 4. Writing 4 into hidden set 2 makes 6 a
    // detonator without going through judgeSave(), and it goes off at 4 + 3 = 7.
    const auto armed = [](ServerCard& c) {
        daub(c, 3, 1);
        daub(c, 0, 1);
        daub(c, 6, 4);
        c.setHidden2(6, 4);
    };
    // The same blast from 3 passes at call 7 and fails at 6. The case without a detonator is
    // judged at call 20, so its refusal cannot come from waiting too short a time.
    const std::vector<Case> cases = {
        {"the row of an armed bomb after its detonator went off", armed, blast(3, {8, 13, 18, 23}), 7, true},
        {"the corner cross", armed, blast(0, {5, 1}), 7, true},
        {"before the detonator's third draw", armed, blast(3, {8, 13, 18, 23}), 6, false},
        {"no detonator at all", [](ServerCard& c) { daub(c, 3, 1); }, blast(3, {8}), 20, false},
        {"a cell outside the blast", armed, blast(3, {8, 13, 19}), 7, false},
        {"from a plain cell", armed, blast(6, {11}), 7, false},
        {"from a bomb never daubed",
         [](ServerCard& c) {
             // The detonator is in place and has gone off by call 7, but cell 3 itself was not
             // marked.
             c.mark(6);
             c.setHidden2(6, 4);
         },
         blast(3, {8}), 7, false},
        {"a spent bomb",
         [&](ServerCard& c) {
             armed(c);
             c.spend(3);
         },
         blast(3, {8}), 7, false},
        {"a won card",
         [&](ServerCard& c) {
             armed(c);
             c.winBingo(0);
         },
         blast(3, {8}), 7, false},
        {"positions that are no numbers", armed,
         [] {
             // blast() can build nothing but a list, so the list is replaced here by the text "8",
             // which must be refused and not read as cell 8.
             auto p = blast(3, {8});
             p.set("jsdbdPos", Value("8"));
             return p;
         }(),
         7, false},
        {"a position off the card", armed, blast(3, {30}), 7, false},
    };
    for (const auto& c : cases) {
        auto card = bombCard();
        c.prepare(card);
        // Taken after prepare(), which marks cells itself. With {8, 13, 19} the first two cells
        // are good, so a judge that marked as it went would show up here.
        const auto before = card.markCount();
        const auto refusal =
            RoomJudges::of("rm_07").judgeSpecialDaub(card, c.params, RoomJudge::Context{.calledCount = c.called});
        EXPECT_EQ(refusal.empty(), c.accepted) << c.what << ": " << refusal;
        if (!c.accepted) {
            EXPECT_EQ(card.markCount(), before) << c.what << ": nothing is marked";
        }
    }
    // A blast may name part of its row. Marking 8 and 13 spends the bomb, so 18 is refused
    // afterwards although it lies in the same row.
    auto card = bombCard();
    armed(card);
    ASSERT_TRUE(RoomJudges::of("rm_07")
                    .judgeSpecialDaub(card, blast(3, {8, 13}), RoomJudge::Context{.calledCount = 7})
                    .empty());
    EXPECT_TRUE(card.isMarked(8) && card.isMarked(13));
    EXPECT_FALSE(
        RoomJudges::of("rm_07").judgeSpecialDaub(card, blast(3, {18}), RoomJudge::Context{.calledCount = 7}).empty())
        << "one blast a bomb";
    // In rm_07 this blast would be in order, since the cross bomb at 0 is armed and unspent and 5
    // lies beside it. The difference is the judge.
    EXPECT_FALSE(RoomJudges::of("").judgeSpecialDaub(card, blast(0, {5}), RoomJudge::Context{.calledCount = 7}).empty())
        << "a plain room";
}

// A detonator that goes off sets off the bombs armed by then: those daubed before its third draw
// (or as it came, the daub crossing the call) and those a blast uncovered before it. A bomb armed
// later, or one a booster marked, waits for a detonator of its own.
TEST(BombRoomJudge, ADetonatorSetsOffOnlyTheBombsArmedWhenItWentOff) {
    struct Case {
        const char* what;
        std::function<void(ServerCard&)> prepare;
        int called;
        bool accepted;
    };
    // The detonator at 6 was made at call 4 and goes off at call 7.
    const auto detonator = [](ServerCard& c) {
        daub(c, 6, 4);
        c.setHidden2(6, 4);
    };
    const std::vector<Case> cases = {
        {"armed before the detonator went off",
         [&](ServerCard& c) {
             // The call passed to daub() counts here, not the order of these lines: the bomb is
             // armed at 5 and the detonator goes off at 7.
             daub(c, 3, 5);
             detonator(c);
         },
         9, true},
        {"daubed as the detonator's call came",
         [&](ServerCard& c) {
             detonator(c);
             // Armed at 7 for a detonator that goes off at 7: the limit itself still counts.
             daub(c, 3, 7);
         },
         7, true},
        {"armed after the detonator went off",
         [&](ServerCard& c) {
             detonator(c);
             daub(c, 3, 8);
         },
         9, false},
        {"armed after it, before the next detonator goes off",
         [&](ServerCard& c) {
             detonator(c);
             daub(c, 3, 8);
             // The second detonator, on cell 7, is made at call 8 and goes off at 8 + 3 = 11. At
             // call 10 the bomb armed at 8 still waits, and the next case finds it set off at 11.
             daub(c, 7, 8);
             c.setHidden2(7, 8);
         },
         10, false},
        {"armed after it, once the next detonator went off",
         [&](ServerCard& c) {
             detonator(c);
             daub(c, 3, 8);
             daub(c, 7, 8);
             c.setHidden2(7, 8);
         },
         11, true},
        {"marked by a booster, never armed",
         [&](ServerCard& c) {
             // mark() without daubAccepted() leaves the bomb marked but with no call at which it
             // was armed.
             c.mark(3);
             detonator(c);
         },
         9, false},
    };
    for (const auto& c : cases) {
        auto card = bombCard();
        c.prepare(card);
        const auto refusal =
            RoomJudges::of("rm_07").judgeSpecialDaub(card, blast(3, {8}), RoomJudge::Context{.calledCount = c.called});
        EXPECT_EQ(refusal.empty(), c.accepted) << c.what << ": " << refusal;
    }
}

// A bomb a blast uncovers is armed for the detonators that go off after that blast.
TEST(BombRoomJudge, ABombUncoveredByABlastWaitsForTheNextDetonator) {
    // A row bomb at 3 and a cross bomb at 13, in its row.
    std::vector<int> numbers(25);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    std::vector<int> set1(25, 0);
    set1[3] = bingo::BombRoomRules::ROW_BOMB;
    set1[13] = bingo::BombRoomRules::CROSS_BOMB;
    card.setHiddenSets(set1, std::vector<int>(25, 0));
    const auto& judge = RoomJudges::of("rm_07");
    const auto at = [](int called) { return RoomJudge::Context{.calledCount = called}; };
    daub(card, 3, 1);
    daub(card, 6, 4);
    card.setHidden2(6, 4);
    // This blast marks 13 at call 7. A bomb daubed at call 7 would still be in time for this
    // detonator, but one uncovered by the blast is not, so the next line is refused at the same
    // count.
    ASSERT_TRUE(judge.judgeSpecialDaub(card, blast(3, {8, 13, 18, 23}), at(7)).empty());
    EXPECT_FALSE(judge.judgeSpecialDaub(card, blast(13, {12, 14}), at(7)).empty()) << "uncovered by this detonator";
    EXPECT_FALSE(judge.judgeSpecialDaub(card, blast(13, {12, 14}), at(9)).empty()) << "no detonator since";
    // Made at call 8, this detonator goes off at 11, after the blast at 7 that uncovered 13.
    daub(card, 7, 8);
    card.setHidden2(7, 8);
    EXPECT_TRUE(judge.judgeSpecialDaub(card, blast(13, {12, 14}), at(11)).empty()) << "the next detonator";
}

TEST(BombRoomJudge, ADetonatorIsSavedWithTheServersCountAndOneCountsAtATime) {
    auto card = bombCard();
    EXPECT_FALSE(RoomJudges::of("rm_07").judgeSave(card, save(6), RoomJudge::Context{.calledCount = 4}).empty())
        << "never daubed";
    // All three cells are marked first, so the answers below turn on what each cell is and on the
    // count of calls, not on a missing daub.
    card.mark(6);
    card.mark(3);
    card.mark(7);
    EXPECT_FALSE(RoomJudges::of("rm_07").judgeSave(card, save(3), RoomJudge::Context{.calledCount = 4}).empty())
        << "a bomb is no detonator";
    ASSERT_TRUE(RoomJudges::of("rm_07").judgeSave(card, save(6), RoomJudge::Context{.calledCount = 4}).empty());
    EXPECT_EQ(card.hidden2(6), 4) << "the server's count, not the client's";
    // The detonator saved at 4 is pending until call 7, so a second is refused at 5 and accepted
    // at 7.
    EXPECT_FALSE(RoomJudges::of("rm_07").judgeSave(card, save(7), RoomJudge::Context{.calledCount = 5}).empty())
        << "one counts already";
    EXPECT_TRUE(RoomJudges::of("rm_07").judgeSave(card, save(7), RoomJudge::Context{.calledCount = 7}).empty())
        << "the first has gone off";
    EXPECT_EQ(card.toWire().get("bhid_set2").at(7).toInt(), 7) << "dealt again on a rejoin";
}

}  // namespace
}  // namespace backend::bombroomjudgetest

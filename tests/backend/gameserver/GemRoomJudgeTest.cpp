/*
 * Checks the judge registered for "rm_03". The first test finds the room in the settings under the
 * source directory, lets the judge deal a card and counts the gems. The second runs a table of
 * blast requests, each against its own card: a prepare step brings the card into a state, the
 * judge gets the request's parameters, and an empty string from it means the request is accepted.
 * An accepted blast changes the card, so refused ones are also checked for leaving the mark count
 * alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>

#include "backend/gameserver/GameRoomSettings.h"
#include "backend/gameserver/RoomJudges.h"
#include "rules/special/GemRoomRules.h"

namespace backend::gemroomjudgetest {
namespace {

using platform::Value;

Value list(const std::vector<int>& values) {
    auto out = Value::array();
    for (int v : values)
        out.push(Value(v));
    return out;
}

// Cells count down the columns, five to a column, so position % 5 gives the row: 2, 7, 12, 17 and
// 22 all lie in row 2. The sequence list runs up from firstSeq beside the positions, so cells {2,
// 7} get the numbers [1, 2]. With no cells both lists are empty.
Value blast(int gem, const std::vector<int>& cells, int firstSeq = 1) {
    auto params = Value::object();
    params.set("cid", Value(0));
    params.set("valid_pos", Value(gem));
    params.set("jsdbdPos", list(cells));
    std::vector<int> seq(cells.size());
    std::iota(seq.begin(), seq.end(), firstSeq);
    params.set("jsdbdSeq", list(seq));
    return params;
}

// A gem card: a red gem in the middle (12), a blue one at the top left (0), the rest plain.
ServerCard gemCard() {
    std::vector<int> numbers(25);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    std::vector<int> set1(25, 0);
    set1[12] = 3;
    set1[0] = 1;
    // The first set holds the gem codes by position, with 0 for a plain cell. The second set is
    // not needed for a blast, but is given one entry per cell as well.
    card.setHiddenSets(set1, std::vector<int>(25, 0));
    return card;
}

TEST(GemRoomJudgeTest, TheGemRoomIsReadFromTheSettingsAndDealsGems) {
    std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/settings/game_setup.xml");
    const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto rooms = GameRoomSettings::fromSettingsXml(xml);
    const auto gems =
        std::find_if(rooms.begin(), rooms.end(), [](const auto& r) { return r.sfsId == "room_13_special"; });
    // Has to stop the test when the room is not found, because the next line reads through the
    // iterator and end() must not be dereferenced.
    ASSERT_NE(gems, rooms.end());
    EXPECT_EQ(gems->specialRoom, "rm_03");

    std::mt19937 random(3);
    ServerCard card(0, std::vector<int>(25, 1));
    RoomJudges::of("rm_03").deal(card, random, 1);
    const auto wire = card.toWire();
    ASSERT_EQ(wire.get("bhid_set1").length(), 25u);
    int dealt = 0;
    for (const auto& v : wire.get("bhid_set1").elements()) {
        EXPECT_TRUE(v.toInt() == 0 || bingo::GemRoomRules::isGem(v.toInt())) << v.toInt();
        // Adds one for each cell holding a gem, whatever its colour, so the total can be compared
        // with the fixed number per card.
        dealt += v.toInt() > 0;
    }
    EXPECT_EQ(dealt, bingo::GemRoomRules::GEMS_PER_CARD);
    EXPECT_EQ(wire.get("bhid_set2").length(), 25u);
}

TEST(GemRoomJudgeTest, ARowBlastIsAcceptedOnlyAsTheGemsAndTheCallsAllow) {
    struct Case {
        const char* what;
        std::function<void(ServerCard&)> prepare;
        Value params;
        bool accepted;
    };
    const auto daubed = [](ServerCard& c) { c.mark(12); };
    // Each refused case is meant to break one rule while the rest of the request stays in order.
    // For example {2, 8} starts in the gem's row (2 % 5 = 2) and leaves it with the second cell (8
    // % 5 = 3), so a judge that looked at the first cell alone would let it through.
    const std::vector<Case> cases = {
        {"the rest of the daubed gem's row", daubed, blast(12, {2, 7, 17, 22}), true},
        {"part of the row", daubed, blast(12, {7, 22}), true},
        {"a gem whose number was never daubed", [](ServerCard&) {}, blast(12, {2, 7}), false},
        // A free cell a booster put on the gem marks it, reported or not.
        {"a gem under a booster's free cell", [](ServerCard& c) { c.addBooster(1, 3, 12); }, blast(12, {2, 7}), true},
        {"a row over a booster's free cell",
         [](ServerCard& c) {
             c.mark(12);
             // Cell 7 is in the gem's row and now holds a free cell. Listing it must not spoil the
             // blast.
             c.addBooster(1, 8, 7);
         },
         blast(12, {2, 7, 17, 22}), true},
        {"a gem under another booster", [](ServerCard& c) { c.addBooster(1, 4, 12); }, blast(12, {2}), false},
        {"a plain cell as the source",
         [](ServerCard& c) {
             // The gem is daubed here too, and so is cell 7. The refusal therefore comes from cell
             // 7 holding no gem, not from a missing daub.
             c.mark(12);
             c.mark(7);
         },
         blast(7, {2}), false},
        {"a cell of another row", daubed, blast(12, {2, 8}), false},
        {"the gem itself listed", daubed, blast(12, {12, 2}), false},
        {"a cell listed twice", daubed, blast(12, {2, 2}), false},
        {"a cell off the card", daubed, blast(12, {27}), false},
        {"no cells", daubed, blast(12, {}), false},
        {"sequence numbers not consecutive", daubed,
         [] {
             auto p = blast(12, {2, 7});
             // Both lists keep two entries, so only the gap between 1 and 3 can be the reason for
             // the refusal.
             p.set("jsdbdSeq", list({1, 3}));
             return p;
         }(),
         false},
        {"lists of different lengths", daubed,
         [] {
             auto p = blast(12, {2, 7});
             p.set("jsdbdSeq", list({1}));
             return p;
         }(),
         false},
        {"positions that are no numbers", daubed,
         [] {
             auto p = blast(12, {2});
             p.set("jsdbdPos", list({}));
             // The text "2" would name a good cell if it were converted, and the sequence list
             // still has one entry to match it. Only the type of the entry is wrong.
             p.get("jsdbdPos").push(Value("2"));
             return p;
         }(),
         false},
        {"valid_pos as text", daubed,
         [] {
             auto p = blast(12, {2});
             p.set("valid_pos", Value("12"));
             return p;
         }(),
         false},
        {"a gem that has blasted already",
         [](ServerCard& c) {
             c.mark(12);
             // The gem has to be daubed before it is spent. Otherwise the case would repeat the
             // one of the gem that was never daubed.
             c.spend(12);
         },
         blast(12, {2}), false},
        {"a won card",
         [](ServerCard& c) {
             c.mark(12);
             c.winBingo(0);
         },
         blast(12, {2}), false},
    };
    for (const auto& c : cases) {
        auto card = gemCard();
        c.prepare(card);
        // Counted after prepare, because prepare may mark cells itself; the plain-cell case
        // already starts with two marks.
        const auto before = card.markCount();
        const auto refusal =
            RoomJudges::of("rm_03").judgeSpecialDaub(card, c.params, RoomJudge::Context{.calledCount = 10});
        // The refusal is the judge's reason as text, so a failing case prints why the judge turned
        // it down.
        EXPECT_EQ(refusal.empty(), c.accepted) << c.what << ": " << refusal;
        if (!c.accepted) {
            EXPECT_EQ(card.markCount(), before) << c.what << ": nothing is marked";
        }
    }
    auto card = gemCard();
    card.mark(12);
    ASSERT_TRUE(RoomJudges::of("rm_03")
                    .judgeSpecialDaub(card, blast(12, {2, 7}), RoomJudge::Context{.calledCount = 10})
                    .empty());
    // Only 12 was daubed by hand, so the marks on 2 and 7 come from the accepted blast itself.
    EXPECT_TRUE(card.isMarked(2) && card.isMarked(7));
    // Cell 17 is in the gem's row and still unmarked, which leaves the earlier blast as the only
    // ground for refusing this one.
    EXPECT_FALSE(
        RoomJudges::of("rm_03").judgeSpecialDaub(card, blast(12, {17}), RoomJudge::Context{.calledCount = 10}).empty())
        << "once a gem";
}

}  // namespace
}  // namespace backend::gemroomjudgetest

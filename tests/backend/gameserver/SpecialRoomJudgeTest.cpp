/*
 * Checks the bomb room's judge: how it deals bombs, which blasts it accepts and how it saves
 * detonators. Blasts and saves are built as the messages a client would send, then judged against
 * a hand-made card and a count of called numbers. A refusal is a non-empty text and an empty one
 * means accepted, so the checks read empty() as the verdict. An accepted message changes the card,
 * which is why the steps that reuse one card depend on their order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <numeric>

#include "backend/gameserver/GameRoomSettings.h"
#include "backend/gameserver/SpecialRoomJudge.h"
#include "rules/special/BombRoomRules.h"

namespace backend {
namespace {

using platform::Value;

Value list(const std::vector<int>& values) {
    auto out = Value::array();
    for (int v : values)
        out.push(Value(v));
    return out;
}

// Builds a blast message from the bomb's cell and the cells it hits. The sequence numbers run
// alongside the positions starting at 2, so cells 8 and 13 get 2 and 3.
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

// The val sent here is always 1, which differs from the counts the tests pass to the judge, so a
// stored count shows which of the two was kept.
Value save(int pos) {
    auto params = Value::object();
    params.set("cid", Value(0));
    params.set("pos", Value(pos));
    params.set("val", Value(1));
    return params;
}

// A bomb card: a row bomb at 3, a cross bomb at 0, the rest plain.
ServerCard bombCard() {
    // Cells run down the columns, five to a column: cell 3 is the fourth row of column 0, and its
    // row is 3, 8, 13, 18, 23.
    std::vector<int> numbers(25);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    std::vector<int> set1(25, 0);
    set1[3] = bingo::BombRoomRules::ROW_BOMB;
    set1[0] = bingo::BombRoomRules::CROSS_BOMB;
    card.setHiddenSets(set1, std::vector<int>(25, 0));
    return card;
}

TEST(SpecialRoomJudgeTest, TheBombRoomDealsAndIsReadFromTheSettings) {
    std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/settings/game_setup.xml");
    const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto rooms = GameRoomSettings::fromSettingsXml(xml);
    const auto bomb =
        std::find_if(rooms.begin(), rooms.end(), [](const auto& r) { return r.sfsId == "room_7_special"; });
    ASSERT_NE(bomb, rooms.end());
    // The special rooms of the settings are judged as their configurations say; the others are plain.
    const std::map<std::string, std::string> special = {
        {"room_7_special", "rm_07"},      {"room_13_special", "rm_03"},        {"room_8_special", "rm_08"},
        {"room_9_special", "rm_09"},      {"room_11_special", "rm_11"},        {"room_14_special", "rm_14"},
        {"room_15_special", "rm_15"},     {"room_18_special", "rm_18"},        {"room_19_special", "rm_19"},
        {"room_21_special", "rm_20"},     {"room_24_special", "romance_2014"}, {"room_16_special", "rm_04"},
        {"room_6_special", "rm_06"},      {"room_5_special", "rm_05"},         {"room_17_special", "rm_13"},
        {"room_25_special", "xmas_2014"}, {"room_22_special", "rm_17"},        {"room_27_special", "rm_22"},
        {"room_28_special", "rm_16"},     {"room_23_special", "rm_21"}};
    // A room missing from the map must carry an empty specialRoom, so a newly added special room
    // fails here until it is listed.
    for (const auto& room : rooms) {
        const auto it = special.find(room.sfsId);
        EXPECT_EQ(room.specialRoom, it == special.end() ? std::string() : it->second) << room.sfsId;
    }

    std::mt19937 random(7);
    std::vector<int> numbers(25, 1);
    ServerCard card(0, numbers);
    SpecialRoomJudge::deal("rm_07", card, random);
    const auto wire = card.toWire();
    int bombs = 0;
    for (const auto& v : wire.get("bhid_set1").elements()) {
        EXPECT_GE(v.toInt(), 0);
        EXPECT_LE(v.toInt(), 3);
        // The comparison adds 1 for each cell holding a bomb of whichever kind, so the sum counts
        // bombs and not their kind numbers.
        bombs += v.toInt() > 0;
    }
    EXPECT_EQ(bombs, bingo::BombRoomRules::BOMBS_PER_CARD);
    EXPECT_EQ(wire.get("bhid_set2").length(), 25u);
}

TEST(SpecialRoomJudgeTest, ABlastIsAcceptedOnlyAsTheCardAndTheCallsAllow) {
    struct Case {
        const char* what;
        std::function<void(ServerCard&)> prepare;
        Value params;
        int called;
        bool accepted;
    };
    // Marks both bombs and the plain cell 6, then sets 6 up as a detonator saved at 4 called
    // numbers. It goes off three calls later, so a blast passes at 7 called and is refused at 6.
    const auto armed = [](ServerCard& c) {
        c.mark(3);
        c.mark(0);
        c.mark(6);
        c.setHidden2(6, 4);
    };
    // Each refused case departs from an accepted blast in one respect, so the refusal can be put
    // down to it. For example, cell 19 lies in the row below the one that bomb 3 clears, and 30 is
    // past the last cell, 24.
    const std::vector<Case> cases = {
        {"the row of an armed bomb after its detonator went off", armed, blast(3, {8, 13, 18, 23}), 7, true},
        {"the corner cross", armed, blast(0, {5, 1}), 7, true},
        {"before the detonator's third draw", armed, blast(3, {8, 13, 18, 23}), 6, false},
        {"no detonator at all", [](ServerCard& c) { c.mark(3); }, blast(3, {8}), 20, false},
        {"a cell outside the blast", armed, blast(3, {8, 13, 19}), 7, false},
        {"from a plain cell", armed, blast(6, {11}), 7, false},
        {"from a bomb never daubed",
         [](ServerCard& c) {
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
             auto p = blast(3, {8});
             p.set("jsdbdPos", Value("8"));
             return p;
         }(),
         7, false},
        {"a position off the card", armed, blast(3, {30}), 7, false},
    };
    for (const auto& c : cases) {
        // A fresh card for each case keeps marks and spent bombs from leaking into the next one.
        auto card = bombCard();
        c.prepare(card);
        // Counted after prepare, so the marks the case itself sets are not mistaken for marks made
        // by a refused blast.
        const auto before = card.markCount();
        const auto refusal = SpecialRoomJudge::judgeSpecialDaub("rm_07", card, c.params, c.called);
        EXPECT_EQ(refusal.empty(), c.accepted) << c.what << ": " << refusal;
        if (!c.accepted) {
            EXPECT_EQ(card.markCount(), before) << c.what << ": nothing is marked";
        }
    }
    auto card = bombCard();
    armed(card);
    // A blast may list only part of its row. It still uses up the bomb, so cell 18 is refused next
    // although it lies in the same row.
    ASSERT_TRUE(SpecialRoomJudge::judgeSpecialDaub("rm_07", card, blast(3, {8, 13}), 7).empty());
    EXPECT_TRUE(card.isMarked(8) && card.isMarked(13));
    EXPECT_FALSE(SpecialRoomJudge::judgeSpecialDaub("rm_07", card, blast(3, {18}), 7).empty()) << "one blast a bomb";
    // The cross bomb at 0 is still unspent and may hit cell 5, which leaves the empty room name as
    // the reason for refusing.
    EXPECT_FALSE(SpecialRoomJudge::judgeSpecialDaub("", card, blast(0, {5}), 7).empty()) << "a plain room";
}

TEST(SpecialRoomJudgeTest, ADetonatorIsSavedWithTheServersCountAndOneCountsAtATime) {
    auto card = bombCard();
    EXPECT_FALSE(SpecialRoomJudge::judgeSave("rm_07", card, save(6), 4).empty()) << "never daubed";
    // Cells 6 and 7 are plain and can become detonators, while 3 holds the row bomb.
    card.mark(6);
    card.mark(3);
    card.mark(7);
    EXPECT_FALSE(SpecialRoomJudge::judgeSave("rm_07", card, save(3), 4).empty()) << "a bomb is no detonator";
    ASSERT_TRUE(SpecialRoomJudge::judgeSave("rm_07", card, save(6), 4).empty());
    EXPECT_EQ(card.hidden2(6), 4) << "the server's count, not the client's";
    // The detonator at 6 was saved at 4 and counts until 7, so at 5 called numbers a second one
    // has to wait.
    EXPECT_FALSE(SpecialRoomJudge::judgeSave("rm_07", card, save(7), 5).empty()) << "one counts already";
    EXPECT_TRUE(SpecialRoomJudge::judgeSave("rm_07", card, save(7), 7).empty()) << "the first has gone off";
    EXPECT_EQ(card.toWire().get("bhid_set2").at(7).toInt(), 7) << "dealt again on a rejoin";
}

}  // namespace
}  // namespace backend

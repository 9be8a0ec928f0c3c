#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/PrinceRoomRules.h"

namespace backend::princeroomjudgetest {
namespace {

using bingo::PrinceRoomRules;

// Asked for when a test runs: the judges register themselves while the program starts.
std::string room() {
    return RoomJudges::roomOf("cfg_rm_18");
}

// A claim holds only on the cells the server saw marked: four of each figure's, or all of them;
// what the claim lists does not count.
TEST(PrinceRoomJudge, TheClaimIsJudgedByTheServersMarks) {
    ASSERT_EQ(room(), "rm_18");
    EXPECT_TRUE(RoomJudges::of(room()).judgesClaims());
    std::vector<int> numbers(PrinceRoomRules::CELLS);
    std::iota(numbers.begin(), numbers.end(), 1);
    struct Case {
        std::vector<int> marks;
        bool holds;
    };
    const Case cases[] = {{{}, false},
                          {{1, 3, 5, 7, 0, 2, 4}, false},
                          {{1, 3, 5, 7, 0, 2, 4, 6}, true},
                          {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 0, 2, 4}, false}};
    auto forged = platform::Value::object();
    forged.set("jsdbdSeq", platform::Value::array({0, 1, 2, 3, 4, 5, 6, 7}));
    for (const auto& c : cases) {
        ServerCard card(0, numbers);
        for (int pos : c.marks)
            card.mark(pos);
        EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{}).empty(), c.holds)
            << c.marks.size() << " marks";
    }
    ServerCard full(0, numbers);
    for (int pos = 0; pos < PrinceRoomRules::CELLS; ++pos)
        full.mark(pos);
    EXPECT_TRUE(RoomJudges::of(room()).judgeClaim(full, forged, RoomJudge::Context{}).empty());
}

}  // namespace
}  // namespace backend::princeroomjudgetest

#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/SpecialRoomJudge.h"
#include "platform/value/Json.h"
#include "rules/special/PhotoRoomRules.h"

namespace backend {
namespace {

using bingo::PhotoRoomRules;

const std::string ROOM = SpecialRoomJudge::roomOf("cfg_rm_20");

ServerCard photoCard(int threshold) {
    std::vector<int> numbers(PhotoRoomRules::CELLS);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    std::vector<int> set1(PhotoRoomRules::CELLS, 0);
    set1[0] = threshold;
    card.setHiddenSets(set1, std::vector<int>(PhotoRoomRules::CELLS, 0));
    return card;
}

TEST(PhotoRoomJudge, EveryCardIsDealtItsThreshold) {
    ASSERT_EQ(ROOM, "rm_20");
    std::vector<int> numbers(PhotoRoomRules::CELLS);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::mt19937 random(20);
    for (int n = 0; n < 20; ++n) {
        ServerCard card(n, numbers);
        SpecialRoomJudge::deal(ROOM, card, random);
        const int threshold = PhotoRoomRules::threshold(card.toWire().get("bhid_set1"));
        EXPECT_GE(threshold, 6);
        EXPECT_LE(threshold, 12);
    }
}

// The claim holds once the server accepted the threshold's daubs and names a picture; the
// accepted picture is the card's own from then on.
TEST(PhotoRoomJudge, AClaimNeedsTheDaubsAndAPicture) {
    auto card = photoCard(3);
    const auto claim = [](const char* json) { return *platform::Json::parse(json); };
    EXPECT_TRUE(SpecialRoomJudge::judgesClaims(ROOM));
    card.mark(0);
    card.mark(4);
    EXPECT_FALSE(SpecialRoomJudge::judgeClaim(ROOM, card, claim(R"({"cardItmId": 5})")).empty()) << "2 of 3";
    card.mark(9);
    for (const char* forged :
         {R"({})", R"({"cardItmId": 0})", R"({"cardItmId": 31})", R"({"cardItmId": 2.5})", R"({"cardItmId": "5"})"})
        EXPECT_FALSE(SpecialRoomJudge::judgeClaim(ROOM, card, claim(forged)).empty()) << forged;
    EXPECT_EQ(SpecialRoomJudge::judgeClaim(ROOM, card, claim(R"({"cardItmId": 5})")), "");
    EXPECT_FALSE(SpecialRoomJudge::wire(ROOM, card).has("frontEndData"));
    SpecialRoomJudge::claimAccepted(ROOM, card, claim(R"({"cardItmId": 5})"));
    EXPECT_EQ(SpecialRoomJudge::wire(ROOM, card).get("frontEndData").toInt(), 5) << "a joined card shows its photo";
}

}  // namespace
}  // namespace backend

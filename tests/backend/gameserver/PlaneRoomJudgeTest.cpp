#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/PlaneRoomRules.h"

namespace backend::planeroomjudgetest {
namespace {

using bingo::PlaneRoomRules;

// Asked for when a test runs: the judges register themselves while the program starts.
std::string room() {
    return RoomJudges::roomOf("cfg_rm_15");
}

ServerCard dealtCard(int collectionLevel = 1, unsigned seed = 3) {
    std::vector<int> numbers(PlaneRoomRules::CELLS);
    std::iota(numbers.begin(), numbers.end(), 1);
    ServerCard card(0, numbers);
    std::mt19937 random(seed);
    RoomJudges::of(room()).deal(card, random, collectionLevel);
    return card;
}

// Every card gets a die per cell and a souvenir of the player's collection level.
TEST(PlaneRoomJudge, ACardIsDealtDiceAndASouvenirOfItsLevel) {
    ASSERT_EQ(room(), "rm_15");
    EXPECT_TRUE(RoomJudges::of(room()).dealsByCollectionLevel());
    EXPECT_TRUE(RoomJudges::of(room()).judgesClaims());
    for (int level = 1; level <= 3; ++level) {
        int highest = 0;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            const auto card = dealtCard(level, seed);
            ASSERT_EQ(card.hidden1Set().size(), static_cast<std::size_t>(PlaneRoomRules::CELLS));
            for (int die : card.hidden1Set()) {
                EXPECT_GE(die, 1);
                EXPECT_LE(die, 6);
            }
            EXPECT_GE(card.itemId(), 1);
            EXPECT_LE(card.itemId(), 7 * level);
            highest = std::max(highest, card.itemId());
            EXPECT_EQ(card.toWire().get("item_id").toInt(), card.itemId());
            EXPECT_EQ(RoomJudges::of(room()).itemOf(card, RoomJudge::Context{}), std::to_string(card.itemId()));
        }
        EXPECT_GT(highest, 7 * (level - 1)) << "level " << level << " deals its own continents' souvenirs";
    }
}

// The claim is judged by flying the dice of the cells the server saw marked, in its order: a
// forged claim of a card that has not visited enough cities is refused, whatever it lists.
TEST(PlaneRoomJudge, TheClaimIsJudgedByTheServersMarks) {
    auto card = dealtCard();
    const auto& dice = card.hidden1Set();
    std::vector<int> order(PlaneRoomRules::CELLS);
    std::iota(order.begin(), order.end(), 0);
    const platform::Value forged = platform::Value::object();
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.figureSteps = 3}).empty())
        << "nothing marked";
    std::vector<int> marked;
    bool accepted = false;
    for (int pos : order) {
        card.mark(pos);
        marked.push_back(pos);
        const auto cities = PlaneRoomRules::visitedCities(marked, dice);
        const bool enough = cities.size() >= 3 || marked.size() == order.size();
        EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.figureSteps = 3}).empty(), enough)
            << marked.size() << " marks";
        if (enough) {
            accepted = true;
            break;
        }
    }
    EXPECT_TRUE(accepted);
}

// Without a target in the room's settings only a full card wins.
TEST(PlaneRoomJudge, WithoutATargetOnlyAFullCardWins) {
    auto card = dealtCard();
    for (int pos = 0; pos < PlaneRoomRules::CELLS - 1; ++pos)
        card.mark(pos);
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, platform::Value::object(), RoomJudge::Context{}).empty());
    card.mark(PlaneRoomRules::CELLS - 1);
    EXPECT_TRUE(RoomJudges::of(room()).judgeClaim(card, platform::Value::object(), RoomJudge::Context{}).empty());
}

}  // namespace
}  // namespace backend::planeroomjudgetest

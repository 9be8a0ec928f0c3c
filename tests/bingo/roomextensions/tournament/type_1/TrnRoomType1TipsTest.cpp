#include <gtest/gtest.h>

#include <string>

#include "bingo/support/AssetStandIns.h"
#include "platform/value/Json.h"
#include "rules/tournament/TournamentRules.h"

namespace bingo {
namespace {

using platform::Value;

// The points a tip row promises, by the rules the game server scores a round with; -1 for a row
// that names nothing it scores.
int scoredPoints(const std::string& what) {
    if (what == "Points per daub") return TournamentRules::POINTS_PER_DAUB;
    const std::string place = "Place BINGO";
    if (what.size() > place.size() && what.ends_with(place)) {
        const int rank = std::stoi(what);
        if (rank >= 1 && TournamentRules::bingoPoints(rank) > 0) return TournamentRules::bingoPoints(rank);
    }
    return -1;
}

// Every row of the tournament's tips promises what a round scores, and no more.
TEST(TrnRoomType1Tips, EveryTipIsARuleTheRoundsAreScoredBy) {
    const Value config = platform::Json::parseOr(bingotest::readAsset("rooms/tournament.json"), Value::object());
    const Value tips = config.get("tipsMsg");
    ASSERT_TRUE(tips.isArray());
    ASSERT_FALSE(tips.elements().empty());
    for (const auto& row : tips.elements()) {
        const std::string what = row.at(0).toString(), promised = row.at(1).toString();
        SCOPED_TRACE(what);
        const int points = scoredPoints(what);
        ASSERT_GE(points, 0) << "the round scores nothing for it";
        EXPECT_EQ(promised, std::to_string(points) + (points == 1 ? " point" : " points"));
    }
}

}  // namespace
}  // namespace bingo

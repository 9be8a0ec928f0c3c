#include "LoopbackPlayer.h"
#include "LoopbackServer.h"

#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/PhotoRoomJudge.h"
#include "backend/gameserver/SpecialRoomJudge.h"
#include "platform/value/Json.h"
#include "rules/services/sfs/SFSProConstants.h"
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

// The order 30, 29, ..., 1 as the back end keeps it.
std::string reversedOrder() {
    auto order = platform::Value::array();
    for (int p = PhotoRoomRules::PICTURES; p >= 1; --p)
        order.push(p);
    return platform::Json::stringify(order);
}

// The next picture is the saved order's entry after the pictures collected; without a usable
// order it is not known.
TEST(PhotoRoomJudge, TheNextPictureFollowsTheSavedOrderAndCount) {
    struct Case {
        int collected;
        std::string order;
        int expected;
    };
    for (const auto& c : std::vector<Case>{{0, reversedOrder(), 30},
                                           {3, reversedOrder(), 27},
                                           {29, reversedOrder(), 1},
                                           {45, reversedOrder(), 1},
                                           {3, "", 0},
                                           {3, "[1,2,3]", 0},
                                           {3, "not json", 0},
                                           {3, "[" + std::string(59, '1') + "]", 0}}) {
        EXPECT_EQ(PhotoRoomJudge::expectedPicture(c.collected, c.order), c.expected)
            << c.collected << " of " << c.order;
    }
    auto card = photoCard(1);
    card.mark(0);
    const auto claim = [](int picture) {
        auto params = platform::Value::object();
        params.set("cardItmId", picture);
        return params;
    };
    EXPECT_EQ(SpecialRoomJudge::judgeClaim(ROOM, card, claim(27), -1, -1, 27), "");
    EXPECT_FALSE(SpecialRoomJudge::judgeClaim(ROOM, card, claim(5), -1, -1, 27).empty()) << "another picture";
    EXPECT_EQ(SpecialRoomJudge::judgeClaim(ROOM, card, claim(5), -1, -1, 0), "") << "no order saved yet";
}

// What the back end keeps of the player's photo collection: 3 pictures and the reversed order.
class PhotoLedger : public PlayerLedger {
public:
    bool cardsBought(const std::string&, const std::string&, int, int, int) override { return true; }
    void cancelPurchase(const std::string&, const std::string&, int) override {}
    void roundRewards(const std::string&, const std::string&, int, const platform::Value&) override {}
    std::optional<SavedCollection> savedCollection(const std::string&, const std::string&) override {
        return SavedCollection{{{PhotoRoomRules::PICTURE_ITEM, 3}}, reversedOrder()};
    }
};

// Against the game server: a claim that names a picture other than the player's next one (27)
// is refused, and the card can still claim with the right one.
TEST(PhotoRoomJudge, TheServerRefusesAForgedPicture) {
    const std::string xml = R"(<settings>
  <patterns><pattern id="p" patterns="0,1,2,3"/></patterns>
  <rooms>
    <room id="21" config="cfg_rm_20" has_coll="1"><sfs_infs><sfs_inf id="a" sfs_id="room_21_special" no_cols="4" no_rows="5"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="p"/></patterns></room>
  </rooms>
</settings>)";
    auto timings = testsupport::fastTimings();
    timings.callIntervalMs = 40;
    auto server = testsupport::startServer(timings, std::make_shared<PhotoLedger>(), 500, xml);
    testsupport::LoopbackPlayer player(server->port(), "1001", false);
    player.start();
    ASSERT_TRUE(testsupport::pollUntil({&player.client}, [&] { return !player.rooms.empty(); }));
    player.join("room_21_special");
    ASSERT_TRUE(testsupport::pollUntil({&player.client},
                                       [&] { return player.count(core::SFSProConstants::AEVT_USR_STATE) > 0; }));
    player.buy(1);
    ASSERT_TRUE(testsupport::pollUntil({&player.client},
                                       [&] { return player.count(core::SFSProConstants::AENT_JOIN_GAME) > 0; }));
    const int threshold = PhotoRoomRules::threshold(
        player.last(core::SFSProConstants::AENT_JOIN_GAME).get("cards").at(0).get("bhid_set1"));
    ASSERT_GE(threshold, 1);
    // Daubs every called number of the card until the server has accepted the photo's daubs.
    std::size_t seen = 0;
    ASSERT_TRUE(testsupport::pollUntil({&player.client}, [&] {
        for (; seen < player.called.size(); ++seen)
            for (std::size_t pos = 0; pos < player.cards[0].size(); ++pos)
                if (player.cards[0][pos] == player.called[seen]) player.daub(0, static_cast<int>(pos));
        return player.count(core::SFSProConstants::AEVT_DAUB_CELL) >= static_cast<std::size_t>(threshold);
    }));
    const auto claim = [&](int picture) {
        auto params = platform::Value::object();
        params.set("cid", 0);
        params.set("cardItmId", picture);
        const auto before = player.count(core::SFSProConstants::AEVT_CHCk_BNGO);
        player.send(core::SFSProConstants::AEVT_CHCk_BNGO, params);
        EXPECT_TRUE(testsupport::pollUntil(
            {&player.client}, [&] { return player.count(core::SFSProConstants::AEVT_CHCk_BNGO) > before; }));
        return player.last(core::SFSProConstants::AEVT_CHCk_BNGO).get("bingo").toInt();
    };
    EXPECT_EQ(claim(5), 0) << "a picture in range, not the player's next";
    EXPECT_EQ(claim(27), 1) << "the player's next picture";
}

}  // namespace
}  // namespace backend

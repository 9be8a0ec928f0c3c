/*
 * Tests the judge of the photo room at two levels. The first tests call it directly on hand-built
 * cards: dealing a threshold, judging a claim by daubs and picture, and working out which picture
 * the player is due. The last two play the same rules over a loopback connection, where a scripted
 * player joins, buys, daubs the called numbers and claims. Both levels rest on one saved
 * collection, 3 pictures collected out of the order 30, 29, ..., 1, so the picture due next is 27.
 */
#include "LoopbackPlayer.h"
#include "LoopbackServer.h"

#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/PhotoRoomJudge.h"
#include "backend/gameserver/RoomJudges.h"
#include "platform/value/Json.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/PhotoRoomRules.h"

namespace backend::photoroomjudgetest {
namespace {

using bingo::PhotoRoomRules;

// Asked for when a test runs: the judges register themselves while the program starts.
std::string room() {
    return RoomJudges::roomOf("cfg_rm_20");
}

// Builds a card whose cell at position p holds the number p + 1. The threshold travels as the
// first entry of hidden set 1, the same place the deal test reads it back from on the wire, so a
// test can pick a small threshold instead of a dealt one.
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
    ASSERT_EQ(room(), "rm_20");
    std::vector<int> numbers(PhotoRoomRules::CELLS);
    std::iota(numbers.begin(), numbers.end(), 1);
    // One seeded generator serves all twenty cards: the run is repeatable, while each deal
    // continues the random sequence rather than restarting it.
    std::mt19937 random(20);
    for (int n = 0; n < 20; ++n) {
        ServerCard card(n, numbers);
        RoomJudges::of(room()).deal(card, random, 1);
        // The threshold is read from the card's wire form, so this also checks that the dealt
        // value reaches the player's side.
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
    EXPECT_TRUE(RoomJudges::of(room()).judgesClaims());
    card.mark(0);
    card.mark(4);
    // The picture 5 is in range here, so the refusal can only come from the daubs: two marks
    // against a threshold of 3.
    EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, claim(R"({"cardItmId": 5})"), RoomJudge::Context{}).empty())
        << "2 of 3";
    // With the third mark the daubs suffice, so each refusal in the loop below is due to the
    // picture alone: missing, below 1, above 30, not a whole number, or a string instead of a
    // number.
    card.mark(9);
    for (const char* forged :
         {R"({})", R"({"cardItmId": 0})", R"({"cardItmId": 31})", R"({"cardItmId": 2.5})", R"({"cardItmId": "5"})"})
        EXPECT_FALSE(RoomJudges::of(room()).judgeClaim(card, claim(forged), RoomJudge::Context{}).empty()) << forged;
    // An empty answer means the claim is accepted; a refusal is a non-empty text.
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, claim(R"({"cardItmId": 5})"), RoomJudge::Context{}), "");
    // Judging a claim leaves the card as it was. The picture appears on the wire only after
    // claimAccepted, so a caller must make both calls, in this order.
    EXPECT_FALSE(RoomJudges::of(room()).wire(card).has("frontEndData"));
    RoomJudges::of(room()).claimAccepted(card, claim(R"({"cardItmId": 5})"), RoomJudge::Context{});
    EXPECT_EQ(RoomJudges::of(room()).wire(card).get("frontEndData").toInt(), 5) << "a joined card shows its photo";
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
    // The count of collected pictures is a zero-based index into the order: with 3 collected, 30,
    // 29 and 28 are taken and entry 3 is 27. A count past the end, such as 45, stays on the last
    // entry, 1. An empty text, a list that is too short, text that is not JSON and a list holding
    // one 59-digit number all give 0, meaning not known.
    for (const auto& c : std::vector<Case>{{0, reversedOrder(), 30},
                                           {3, reversedOrder(), 27},
                                           {29, reversedOrder(), 1},
                                           {45, reversedOrder(), 1},
                                           {3, "", 0},
                                           {3, "[1,2,3]", 0},
                                           {3, "not json", 0},
                                           {3, "[" + std::string(59, '1') + "]", 0}}) {
        EXPECT_EQ(PhotoRoomJudge::expectedPicture(c.collected, 0, c.order), c.expected)
            << c.collected << " of " << c.order;
    }
    auto card = photoCard(1);
    card.mark(0);
    const auto claim = [](int picture) {
        auto params = platform::Value::object();
        params.set("cardItmId", picture);
        return params;
    };
    // The contexts below hold only a pointer to this collection, so it has to outlive the calls
    // that use them.
    const PlayerLedger::SavedCollection three{{{PhotoRoomRules::PICTURE_ITEM, 3}}, reversedOrder()};
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, claim(27), RoomJudge::Context{.savedCollection = &three}), "");
    EXPECT_FALSE(
        RoomJudges::of(room()).judgeClaim(card, claim(5), RoomJudge::Context{.savedCollection = &three}).empty())
        << "another picture";
    // The same picture 5 that was just refused passes here: without a saved collection there is no
    // order to hold the claim against.
    EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, claim(5), RoomJudge::Context{}), "") << "no order saved yet";
}

// Each of the player's cards that won this round took the next picture of the order: a second
// card's photo is the one after the first card's, and no card takes the first card's again.
TEST(PhotoRoomJudge, EachCardOfTheRoundTakesTheNextPicture) {
    const PlayerLedger::SavedCollection saved{{{PhotoRoomRules::PICTURE_ITEM, 3}}, reversedOrder()};
    const auto claim = [](int picture) {
        auto params = platform::Value::object();
        params.set("cardItmId", picture);
        return params;
    };
    struct Case {
        const char* what;
        int won;  // the player's cards that won before, with 27, 26, ...
        int picture;
        bool accepted;
    };
    // The expected picture is entry 3 + won of the order: 27 for no earlier win, 26 for one, 25
    // for two. Both a repeat (27 after one win) and a skip (25 after one win) miss that entry and
    // are refused.
    for (const auto& c : std::vector<Case>{{"the first card", 0, 27, true},
                                           {"the second card", 1, 26, true},
                                           {"the first card's picture again", 1, 27, false},
                                           {"a picture skipped", 1, 25, false},
                                           {"the third card", 2, 25, true}}) {
        // Holds won + 1 cards, each with its single required daub; the last one makes the claim
        // under test.
        std::vector<ServerCard> cards;
        for (int n = 0; n <= c.won; ++n) {
            cards.push_back(photoCard(1));
            cards.back().mark(0);
        }
        // The context points at the vector, so wins recorded on the cards in the loop below are
        // visible to the next judgement without building a new context.
        RoomJudge::Context context{.savedCollection = &saved, .playerCards = &cards};
        for (int n = 0; n < c.won; ++n) {
            // Card n is judged while exactly n cards have won, so it is due 27 - n. Its picture
            // and its win must be recorded before the next card is judged, or that card would
            // still be due the same picture.
            ASSERT_EQ(RoomJudges::of(room()).judgeClaim(cards[n], claim(27 - n), context), "");
            RoomJudges::of(room()).claimAccepted(cards[n], claim(27 - n), context);
            cards[n].winBingo(n);
        }
        EXPECT_EQ(RoomJudges::of(room()).judgeClaim(cards.back(), claim(c.picture), context).empty(), c.accepted)
            << c.what;
    }
}

// What the back end keeps of the player's photo collection: 3 pictures and the reversed order.
class PhotoLedger : public PlayerLedger {
public:
    // Every purchase is approved, while rewards are dropped. The collection therefore stays at 3
    // pictures however a round ends, which keeps the expected pictures fixed.
    bool cardsBought(const std::string&, const std::string&, int, int, int) override { return true; }
    void cancelPurchase(const std::string&, const std::string&, int) override {}
    void roundRewards(const std::string&, const std::string&, int, const platform::Value&) override {}
    std::optional<SavedCollection> savedCollection(const std::string&, const std::string&) override {
        return SavedCollection{{{PhotoRoomRules::PICTURE_ITEM, 3}}, reversedOrder()};
    }
};

// The room has id 21 but names the config cfg_rm_20, and it is the config that room() looks the
// judge up by.
constexpr const char* PHOTO_ROOM_XML = R"(<settings>
  <patterns><pattern id="p" patterns="0,1,2,3"/></patterns>
  <rooms>
    <room id="21" config="cfg_rm_20" has_coll="1"><sfs_infs><sfs_inf id="a" sfs_id="room_21_special" no_cols="4" no_rows="5"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="p"/></patterns></room>
  </rooms>
</settings>)";

// Against the game server: a claim that names a picture other than the player's next one (27)
// is refused, and the card can still claim with the right one.
TEST(PhotoRoomJudge, TheServerRefusesAForgedPicture) {
    const std::string xml = PHOTO_ROOM_XML;
    auto timings = testsupport::fastTimings();
    timings.callIntervalMs = 40;
    auto server = testsupport::startServer(timings, std::make_shared<PhotoLedger>(), 500, xml);
    testsupport::LoopbackPlayer player(server->port(), "1001", false);
    player.start();
    // Each step waits for the server's answer to the one before: rooms listed before joining, user
    // state received before buying, cards dealt before daubing.
    ASSERT_TRUE(testsupport::pollUntil({&player.client}, [&] { return !player.rooms.empty(); }));
    player.join("room_21_special");
    ASSERT_TRUE(testsupport::pollUntil({&player.client},
                                       [&] { return player.count(core::SFSProConstants::AEVT_USR_STATE) > 0; }));
    player.buy(1);
    ASSERT_TRUE(testsupport::pollUntil({&player.client},
                                       [&] { return player.count(core::SFSProConstants::AENT_JOIN_GAME) > 0; }));
    const int threshold = PhotoRoomRules::threshold(
        player.last(core::SFSProConstants::AENT_JOIN_GAME).get("cards").at(0).get("bhid_set1"));
    // A threshold of 0 would let the wait below succeed without a single accepted daub, and a
    // negative one would turn into a huge count in the unsigned comparison.
    ASSERT_GE(threshold, 1);
    // Daubs every called number of the card until the server has accepted the photo's daubs.
    std::size_t seen = 0;
    // The polled condition runs many times; seen lives outside it so that each called number is
    // daubed once, when it first shows up.
    ASSERT_TRUE(testsupport::pollUntil({&player.client}, [&] {
        for (; seen < player.called.size(); ++seen)
            for (std::size_t pos = 0; pos < player.cards[0].size(); ++pos)
                if (player.cards[0][pos] == player.called[seen]) player.daub(0, static_cast<int>(pos));
        // Counts the server's replies, not the daubs sent, because a claim sent before they are
        // processed could be judged on too few marks.
        return player.count(core::SFSProConstants::AEVT_DAUB_CELL) >= static_cast<std::size_t>(threshold);
    }));
    const auto claim = [&](int picture) {
        auto params = platform::Value::object();
        params.set("cid", 0);
        params.set("cardItmId", picture);
        // A reply to an earlier claim may already be stored, so the wait is for the count to grow,
        // not merely to be above zero.
        const auto before = player.count(core::SFSProConstants::AEVT_CHCk_BNGO);
        player.send(core::SFSProConstants::AEVT_CHCk_BNGO, params);
        EXPECT_TRUE(testsupport::pollUntil(
            {&player.client}, [&] { return player.count(core::SFSProConstants::AEVT_CHCk_BNGO) > before; }));
        return player.last(core::SFSProConstants::AEVT_CHCk_BNGO).get("bingo").toInt();
    };
    // The wrong picture has to go first: the second claim then shows that a refusal does not use
    // up the card.
    EXPECT_EQ(claim(5), 0) << "a picture in range, not the player's next";
    EXPECT_EQ(claim(27), 1) << "the player's next picture";
}

// Against the game server, two cards of one player: the second card's photo is the picture after
// the first card's, and the first card's picture is not taken twice.
TEST(PhotoRoomJudge, TheServerTakesEachCardsPictureInTurn) {
    auto timings = testsupport::fastTimings();
    timings.callIntervalMs = 40;
    // The first win starts the end of the round; it stays open for the second card's claims.
    timings.endCountDownSeconds = 1'000'000;
    auto server = testsupport::startServer(timings, std::make_shared<PhotoLedger>(), 500, PHOTO_ROOM_XML);
    testsupport::LoopbackPlayer player(server->port(), "1001", false);
    player.start();
    ASSERT_TRUE(testsupport::pollUntil({&player.client}, [&] { return !player.rooms.empty(); }));
    player.join("room_21_special");
    ASSERT_TRUE(testsupport::pollUntil({&player.client},
                                       [&] { return player.count(core::SFSProConstants::AEVT_USR_STATE) > 0; }));
    player.buy(2);
    ASSERT_TRUE(testsupport::pollUntil({&player.client},
                                       [&] { return player.count(core::SFSProConstants::AENT_JOIN_GAME) > 0; }));
    const auto dealt = player.last(core::SFSProConstants::AENT_JOIN_GAME).get("cards");
    ASSERT_EQ(dealt.length(), 2u);
    // Counts the daub replies for one card. The count is checked first so that the lookup with at
    // is reached only once a reply of this kind exists.
    const auto daubsOf = [&](int cid) {
        int n = 0;
        if (player.count(core::SFSProConstants::AEVT_DAUB_CELL) > 0)
            for (const auto& reply : player.received.at(core::SFSProConstants::AEVT_DAUB_CELL))
                n += reply.get("cid").toInt() == cid;
        return n;
    };
    std::size_t seen = 0;
    ASSERT_TRUE(testsupport::pollUntil({&player.client}, [&] {
        for (; seen < player.called.size(); ++seen)
            for (std::size_t cid = 0; cid < player.cards.size(); ++cid)
                for (std::size_t pos = 0; pos < player.cards[cid].size(); ++pos)
                    if (player.cards[cid][pos] == player.called[seen])
                        player.daub(static_cast<int>(cid), static_cast<int>(pos));
        // Each card must reach its own threshold. A total over both would not do, since one card
        // could supply all the daubs while the other is still short.
        for (int cid = 0; cid < 2; ++cid)
            if (daubsOf(cid) < PhotoRoomRules::threshold(dealt.at(static_cast<std::size_t>(cid)).get("bhid_set1")))
                return false;
        return true;
    }));
    const auto claim = [&](int cid, int picture) {
        auto params = platform::Value::object();
        params.set("cid", cid);
        params.set("cardItmId", picture);
        const auto before = player.count(core::SFSProConstants::AEVT_CHCk_BNGO);
        player.send(core::SFSProConstants::AEVT_CHCk_BNGO, params);
        EXPECT_TRUE(testsupport::pollUntil(
            {&player.client}, [&] { return player.count(core::SFSProConstants::AEVT_CHCk_BNGO) > before; }));
        return player.last(core::SFSProConstants::AEVT_CHCk_BNGO).get("bingo").toInt();
    };
    // The order of the claims matters. The first card's win moves the player from 27 to 26, which
    // is why 27 is then refused for the second card and 26 accepted.
    EXPECT_EQ(claim(0, 27), 1) << "the first card takes the player's next picture";
    EXPECT_EQ(claim(1, 27), 0) << "the first card's picture again";
    EXPECT_EQ(claim(1, 26), 1) << "the picture after it";
}

}  // namespace
}  // namespace backend::photoroomjudgetest

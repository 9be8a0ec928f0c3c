/*
 * Starts a server for nearly every test, drives it through clients on the loopback interface, and
 * checks both the messages they collect and what a recording ledger was told. A test waits for the
 * room list, joins, waits for the user state and only then buys cards, since each step needs what
 * the one before delivered. The ledger is written from another thread than the test's, so its maps
 * are read under its mutex. The tests at the end call the settings parser and the card rules
 * directly, without a server.
 */
#include "LoopbackPlayer.h"
#include <atomic>

#include "backend/gameserver/GameBingoRules.h"
#include "platform/net/gameserver/MessageFramer.h"
#include "rules/services/sfs/SFSProConstants.h"

#include <asio.hpp>

#include <atomic>

using namespace testsupport;

namespace {

// Adds up per user what the server books. The maps and the mutex are public so that a test can
// hold the lock while it reads.
class RecordingLedger : public backend::PlayerLedger {
public:
    // The cards are counted before the answer is given, so a refused purchase shows up in bought
    // too. The user named broke is the one whose payment fails.
    bool cardsBought(const std::string& userId, const std::string&, int, int cards, int) override {
        std::lock_guard lock(mutex);
        bought[userId] += cards;
        return userId != "broke";
    }
    void cancelPurchase(const std::string&, const std::string&, int) override {}
    void roundRewards(const std::string& userId, const std::string&, int, const platform::Value& rewards) override {
        std::lock_guard lock(mutex);
        // Chips are overwritten while xp and the number of bookings add up. Two bookings of 50
        // chips and 30 xp would leave 50 chips but 60 xp and a count of 2, so a double credit
        // shows only in the latter two.
        rewarded[userId] = rewards.get("chips").toInt();
        rewardedXp[userId] += rewards.get("xp").toInt();
        ++rewardings[userId];
    }
    std::mutex mutex;
    std::map<std::string, int> bought;
    std::map<std::string, int> rewarded;
    std::map<std::string, int> rewardedXp;
    std::map<std::string, int> rewardings;
};

TEST(GameServer, LogsInAndListsTheLobbyAndOneGameRoomPerSettingsRoomType) {
    auto server = startServer();
    LoopbackPlayer player(server->port(), "1001");
    player.start();
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return !player.rooms.empty(); }));
    EXPECT_TRUE(player.connected);
    EXPECT_TRUE(player.loggedIn);
    // The lobby comes first and the game rooms follow in the order of the settings, which is why
    // other tests take rooms[1] for the bingo75 room.
    ASSERT_EQ(player.rooms.size(), 3u);
    EXPECT_EQ(player.rooms[0]->name(), "bingo_lobby");
    EXPECT_FALSE(player.rooms[0]->isGame());
    EXPECT_EQ(player.rooms[1]->name(), "bingo75_1");
    EXPECT_TRUE(player.rooms[1]->isGame());
    EXPECT_EQ(player.rooms[2]->name(), "romance_1");
}

TEST(GameServer, RefusesAWrongPasswordZoneOrName) {
    auto server = startServer();
    struct Case {
        std::string zone, name, password;
    };
    const std::string signature = testSigner().sign("1001");
    // Beside plain wrong values, the cases take the password apart: the zone password alone, the
    // signature alone, a good signature behind a wrong zone password, another player's signature,
    // and one that lacks its first character. The empty name comes with the password made for it,
    // so the name is all that is wrong there.
    for (const auto& c : std::vector<Case>{
             {"bingo", "1001", "guess"},
             {"other", "1001", loginPassword("1001")},
             {"bingo", "", loginPassword("")},
             // The shared zone password alone no longer lets anyone in as anyone.
             {"bingo", "1001", kZonePassword},
             {"bingo", "1001", signature},
             {"bingo", "1001", "guess:" + signature},
             // Another player's signature.
             {"bingo", "1001", loginPassword("1002")},
             {"bingo", "1001", kZonePassword + ":" + signature.substr(1)},
         }) {
        platform::net::gameserver::GameServerClient client(
            std::make_shared<MemoryConfigLoader>(configFor(server->port())));
        // Starting success at true means that the check below passes only when a login event has
        // explicitly said false.
        bool answered = false, success = true;
        // The login can go out only once the connection stands, so it is sent from the connection
        // event.
        client.addEventListener(platform::net::gameserver::GameServerEvent::CONNECTION,
                                [&](platform::events::Event&) { client.login(c.zone, c.name, c.password); });
        client.addEventListener(platform::net::gameserver::GameServerEvent::LOGIN, [&](platform::events::Event& e) {
            answered = true;
            success = static_cast<platform::net::gameserver::GameServerEvent&>(e).success;
        });
        // Loading the configuration sets off the whole chain of connection, login and answer, so
        // both listeners have to be registered before it.
        client.loadConfig("x");
        ASSERT_TRUE(pollUntil({&client}, [&] { return answered; })) << c.zone << "/" << c.name;
        EXPECT_FALSE(success) << c.zone << "/" << c.name;
    }
}

TEST(GameServer, JoinRepliesWithExtensionAndRoomThenJoinNoticeMasterDataAndState) {
    auto server = startServer();
    LoopbackPlayer player(server->port(), "1001");
    player.start();
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return !player.rooms.empty(); }));
    player.join("bingo75");
    // The user state is the last of the four messages expected, so once it is here the other three
    // should be as well.
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return player.count(core::SFSProConstants::AEVT_USR_STATE) == 1; }));
    const std::vector<std::string> expected{core::SFSProConstants::AEVT_ROOM_JOIN, "joinOK",
                                            core::SFSProConstants::AENT_ROOM_DATA,
                                            core::SFSProConstants::AEVT_USR_STATE};
    // Only the first four entries are compared; whatever the room sends afterwards does not matter
    // here.
    EXPECT_EQ(std::vector<std::string>(player.order.begin(), player.order.begin() + 4), expected);
    EXPECT_EQ(player.last(core::SFSProConstants::AEVT_ROOM_JOIN).get("xt_name").toString(), "BingoRoomExt");
    EXPECT_EQ(player.last(core::SFSProConstants::AEVT_ROOM_JOIN).get("room_id").toInt(), player.rooms[1]->id());
    EXPECT_EQ(player.joinedRoom->name(), "bingo75_1");
    EXPECT_EQ(player.last(core::SFSProConstants::AENT_ROOM_DATA).get("chips").toInt(), 10);
    EXPECT_EQ(player.last(core::SFSProConstants::AEVT_USR_STATE).get("state").toInt(), 0);
}

TEST(GameServer, TwoPlayersPlayAWholeRoundAndOnlyPlayersAreRewarded) {
    auto ledger = std::make_shared<RecordingLedger>();
    // The round waits for both players' cards; its calls leave the players time to claim however
    // slowly they are scheduled.
    auto timings = fastTimings();
    timings.callIntervalMs = 20;
    auto server = startServer(timings, ledger, 500, settingsWithMinCards(3));
    LoopbackPlayer alice(server->port(), "alice"), bob(server->port(), "bob"),
        watcher(server->port(), "watcher", false);
    std::vector<platform::net::gameserver::GameServerClient*> all{&alice.client, &bob.client, &watcher.client};
    for (auto* p : {&alice, &bob, &watcher})
        p->start();
    ASSERT_TRUE(pollUntil(all, [&] { return !alice.rooms.empty() && !bob.rooms.empty() && !watcher.rooms.empty(); }));
    for (auto* p : {&alice, &bob, &watcher})
        p->join("bingo75");
    ASSERT_TRUE(pollUntil(all, [&] {
        return alice.count(core::SFSProConstants::AEVT_USR_STATE) && bob.count(core::SFSProConstants::AEVT_USR_STATE) &&
               watcher.count(core::SFSProConstants::AEVT_USR_STATE);
    }));
    // The two purchases make 2 + 1 = 3 cards, the minimum given to the settings above, so the
    // round cannot start with only one of the players in it.
    alice.buy(2);
    bob.buy(1);
    ASSERT_TRUE(pollUntil(all, [&] {
        return alice.count(core::SFSProConstants::AEVT_GAME_RWDS) && bob.count(core::SFSProConstants::AEVT_GAME_RWDS);
    }));
    // The watcher gets no rewards of its own, so it is waited for on a message that goes to the
    // whole room. Without this wait its calls and winners could be compared below while some are
    // still on the way.
    ASSERT_TRUE(pollUntil(all, [&] { return watcher.count(core::SFSProConstants::AEVT_GM_CREWRD); }));

    EXPECT_EQ(alice.last(core::SFSProConstants::AEVT_BUY_CARDS).get("cards").toInt(), 2);
    EXPECT_EQ(alice.last(core::SFSProConstants::AEVT_BUY_CARDS).get("ur_game_id").toInt(),
              alice.last(core::SFSProConstants::AEVT_BUY_CARDS).get("st_game_id").toInt());
    EXPECT_GE(alice.count(core::SFSProConstants::AEVT_GM_SCOUNT), 1u);
    EXPECT_EQ(alice.last(core::SFSProConstants::AENT_JOIN_GAME).get("cards").length(), 2u);
    EXPECT_EQ(bob.last(core::SFSProConstants::AENT_JOIN_GAME).get("cards").length(), 1u);
    EXPECT_EQ(watcher.count(core::SFSProConstants::AENT_JOIN_GAME), 0u);
    EXPECT_EQ(watcher.count(core::SFSProConstants::AEVT_GAME_RWDS), 0u);
    EXPECT_EQ(watcher.called, alice.called);
    // Whoever completes a column first wins; every bingo reaches every user in the room.
    std::size_t bingos = 0;
    for (const auto* p : {&alice, &bob}) {
        // A player who never claimed has no entry for this reply, and at() would throw on the
        // missing key.
        if (!p->count(core::SFSProConstants::AEVT_CHCk_BNGO)) continue;
        // Refused claims are answered too, with bingo 0, so replies are added up by their value:
        // answers of 0 and 1 count as one bingo.
        for (const auto& reply : p->received.at(core::SFSProConstants::AEVT_CHCk_BNGO))
            bingos += reply.get("bingo").toInt() == 1 ? 1 : 0;
    }
    EXPECT_GE(bingos, 1u);
    // The accepted claims of both players together must equal the notices each user saw. If alice
    // has one bingo and bob none, the watcher and alice each hold one notice.
    EXPECT_EQ(watcher.count(core::SFSProConstants::AEVT_GAME_WINR), bingos);
    EXPECT_EQ(alice.count(core::SFSProConstants::AEVT_GAME_WINR), bingos);
    EXPECT_EQ(alice.last(core::SFSProConstants::AEVT_GM_FCOUNT).get("count_down").toInt(), 0);
    // The rewards are booked on the ledger's own thread; stopping the server books what is left.
    server->stop();
    std::lock_guard lock(ledger->mutex);
    EXPECT_EQ(ledger->bought["alice"], 2);
    EXPECT_EQ(ledger->bought["bob"], 1);
    EXPECT_TRUE(ledger->rewarded.count("alice"));
    EXPECT_TRUE(ledger->rewarded.count("bob"));
    EXPECT_FALSE(ledger->rewarded.count("watcher"));
}

// A round played on the device (a player below the online levels) reports its purchase and its
// rewards to the room it was bought in: the back end books both, the rewards once per purchase.
TEST(GameServer, ALocalRoundIsChargedAtItsBuyAndCreditedOnceByItsReport) {
    // The steps build on each other: first requests that must book nothing, then one valid
    // purchase, then three reports of which one may be credited. The zero totals checked in the
    // first part are what make the exact totals later on meaningful.
    auto ledger = std::make_shared<RecordingLedger>();
    // Each report comes long enough after its purchase by the server's clock: the pace is
    // LocalRoundReport's matter.
    std::atomic<std::int64_t> nowMs{0};
    // Every reading of this clock moves it on by a minute: the first gives 60000, the second
    // 120000. The counter is atomic because the server may read it from its own threads, and it is
    // declared before the server so that it outlives it.
    auto server = startServer(fastTimings(), ledger, 500, kSettingsXml, [&] { return nowMs += 60000; });
    LoopbackPlayer player(server->port(), "local", false);
    player.start();
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return !player.rooms.empty(); }));
    player.join("bingo75");
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return player.count(core::SFSProConstants::AEVT_USR_STATE) == 1; }));
    // The room is passed as a Value and not as an int so that a text id can be sent as well.
    auto purchase = [](const platform::Value& room, int cards) {
        auto params = platform::Value::object();
        params.set("room_id", room);
        params.set("cards", platform::Value(cards));
        return params;
    };
    // Only xp and chips vary; the room is fixed at 1, the one the valid purchase names.
    auto report = [](int xp, int chips) {
        auto params = platform::Value::object();
        params.set("room_id", platform::Value(1));
        params.set("rwd_xp", platform::Value(xp));
        params.set("rwd_chips", platform::Value(chips));
        params.set("rwd_coins", platform::Value(1));
        params.set("rwd_chest", platform::Value(0));
        params.set("deduct_bst", platform::Value(0));
        params.set("coll_data", platform::Value(0));
        return params;
    };
    // Looks the user up with find, so a user without bookings reads as 0 and no entry is added. It
    // takes the ledger's mutex itself, and that mutex is not recursive, so it must not be called
    // while the test holds the lock.
    auto booked = [&](const std::map<std::string, int>& counts) {
        std::lock_guard lock(ledger->mutex);
        const auto found = counts.find("local");
        return found == counts.end() ? 0 : found->second;
    };
    // Whatever was sent before a chat line has been handled once the line comes back.
    auto settle = [&] {
        // The count is taken before sending, so a chat line from an earlier call cannot end the
        // wait.
        const std::size_t lines = player.count(core::SFSProConstants::AENT_MESG_PUBL);
        auto chat = platform::Value::object();
        chat.set("msg", platform::Value("."));
        player.send(core::SFSProConstants::AENT_MESG_PUBL, chat);
        ASSERT_TRUE(
            pollUntil({&player.client}, [&] { return player.count(core::SFSProConstants::AENT_MESG_PUBL) > lines; }));
    };

    // No purchase has been made yet, so there is nothing this report could be credited to.
    player.send(core::SFSProConstants::AEVT_DUMMY_UPDTE, report(30, 50));
    // Sends room 11 with five cards, the text "1" with three, and room 1 with five. The text id is
    // thus the only thing wrong with the second request, and the number of cards the only thing
    // wrong with the third.
    for (const auto& room : {platform::Value(11), platform::Value("1"), platform::Value(1)})
        player.send(core::SFSProConstants::AEVT_DUMMY_BCARD, purchase(room, room.isString() ? 3 : 5));
    settle();
    EXPECT_EQ(booked(ledger->bought), 0) << "rewards without a purchase, another room's id, a text id, five cards";
    EXPECT_EQ(booked(ledger->rewardings), 0);

    // The refused requests left the total at 0, so a total of exactly 2 can come only from this
    // purchase.
    player.send(core::SFSProConstants::AEVT_DUMMY_BCARD, purchase(platform::Value(1), 2));
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return booked(ledger->bought) == 2; })) << "two cards charged";
    settle();
    // The negative report comes first to show that it does not use up the purchase: the next one
    // is still credited. The third repeats the second and finds no purchase left.
    player.send(core::SFSProConstants::AEVT_DUMMY_UPDTE, report(-5, 50));
    player.send(core::SFSProConstants::AEVT_DUMMY_UPDTE, report(30, 50));
    player.send(core::SFSProConstants::AEVT_DUMMY_UPDTE, report(30, 50));
    settle();
    // The chat line only shows that the room has handled the reports; the booking happens on the
    // ledger's thread and may come later. Hence the wait for the first credit, and another round
    // trip to give a wrong second one time to appear.
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return booked(ledger->rewardings) > 0; }));
    settle();
    EXPECT_EQ(booked(ledger->rewardings), 1) << "one purchase, one credit; a negative report is none";
    // Had the negative report been added the sum would be 25, and with the repeated one it would
    // be 60.
    EXPECT_EQ(booked(ledger->rewardedXp), 30);
    // Locked only now, after the last call of booked, which locks the same mutex.
    std::lock_guard lock(ledger->mutex);
    EXPECT_EQ(ledger->rewarded["local"], 50);
}

TEST(GameServer, RepeatedDaubsAndSecondClaimsPayNothing) {
    auto timings = fastTimings();
    // Daubs and claims are sent by the test itself here, so the calls are spaced to leave it time
    // while the round runs.
    timings.callIntervalMs = 40;
    auto server = startServer(timings);
    LoopbackPlayer player(server->port(), "1001", false);
    player.start();
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return !player.rooms.empty(); }));
    player.join("bingo75");
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return player.count(core::SFSProConstants::AEVT_USR_STATE) == 1; }));
    player.buy(1);
    // Both are needed before going on: a card to claim on, and a first call to show that the round
    // is running.
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return !player.called.empty() && !player.cards.empty(); }));
    // A claim without marks is a bad bingo; the card stays in play.
    player.claim(0);
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return player.count(core::SFSProConstants::AEVT_CHCk_BNGO) == 1; }));
    EXPECT_EQ(player.last(core::SFSProConstants::AEVT_CHCk_BNGO).get("bingo").toInt(), 0);
    EXPECT_EQ(player.last(core::SFSProConstants::AEVT_CHCk_BNGO).get("cdStus").toInt(), 1);

    // Daub every called number of a column until the column is full, twice each.
    int claimedAt = -1;
    // The condition also plays the card. On each poll it daubs what has been called since the last
    // one, claims when the column is full, and ends with the third claim reply: the bad one from
    // above and the two sent here.
    ASSERT_TRUE(pollUntil({&player.client}, [&] {
        for (int pos = 0; pos < 5; ++pos) {
            // Cells are numbered down the columns, five to a column, so positions 0 to 4 are the
            // first column.
            const int number = player.cards[0][pos];
            if (std::find(player.called.begin(), player.called.end(), number) != player.called.end() &&
                !player.marks[0][pos]) {
                // Marked before the next poll, which would otherwise daub the same cell again, so
                // that each cell gets exactly two daubs.
                player.marks[0][pos] = true;
                player.daub(0, pos);
                player.daub(0, pos);
            }
        }
        // claimedAt is negative until the claims are sent. Without that test every further poll
        // would send two more.
        if (claimedAt < 0 &&
            std::all_of(player.marks[0].begin(), player.marks[0].begin() + 5, [](bool m) { return m; })) {
            claimedAt = static_cast<int>(player.count(core::SFSProConstants::AEVT_DAUB_CELL));
            player.claim(0);
            player.claim(0);
        }
        return player.count(core::SFSProConstants::AEVT_CHCk_BNGO) == 3;
    }));
    // Ten daubs were sent and five answered: the repeat of a daub gets no reply.
    EXPECT_EQ(player.count(core::SFSProConstants::AEVT_DAUB_CELL), 5u);
    // Reply 0 is the bad claim from the start, reply 1 the full column and reply 2 its repeat.
    // Ranks count from 0, so the first bingo of the round has rank 0.
    EXPECT_EQ(player.received[core::SFSProConstants::AEVT_CHCk_BNGO][1].get("bingo").toInt(), 1);
    EXPECT_EQ(player.received[core::SFSProConstants::AEVT_CHCk_BNGO][1].get("rank").toInt(), 0);
    EXPECT_EQ(player.received[core::SFSProConstants::AEVT_CHCk_BNGO][2].get("bingo").toInt(), 0);
    // After the bad claim this was 1. Now the card has won and is out of play, so claiming on it
    // again brings nothing.
    EXPECT_EQ(player.received[core::SFSProConstants::AEVT_CHCk_BNGO][2].get("cdStus").toInt(), 0);
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return player.count(core::SFSProConstants::AEVT_GAME_RWDS) == 1; }));
    // A single rank stands for the single accepted claim; the repeated one has added none.
    EXPECT_EQ(player.last(core::SFSProConstants::AEVT_GAME_RWDS).get("ranks").toString(), "0");
}

TEST(GameServer, ARefusedPaymentBuysNothing) {
    auto server = startServer(fastTimings(), std::make_shared<RecordingLedger>());
    LoopbackPlayer player(server->port(), "broke");
    player.start();
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return !player.rooms.empty(); }));
    player.join("bingo75");
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return player.count(core::SFSProConstants::AEVT_USR_STATE) == 1; }));
    player.buy(3);
    ASSERT_TRUE(pollUntil({&player.client}, [&] { return player.count(core::SFSProConstants::AEVT_BUY_CARDS) == 1; }));
    // A refusal is answered, not passed over in silence: the reply carries status 0 and no cards,
    // although three were asked for.
    EXPECT_EQ(player.last(core::SFSProConstants::AEVT_BUY_CARDS).get("status").toInt(), 0);
    EXPECT_EQ(player.last(core::SFSProConstants::AEVT_BUY_CARDS).get("cards").toInt(), 0);
}

TEST(GameServer, ChatGoesToEveryoneInTheRoom) {
    auto server = startServer();
    LoopbackPlayer alice(server->port(), "alice"), bob(server->port(), "bob");
    alice.start();
    bob.start();
    ASSERT_TRUE(pollUntil({&alice.client, &bob.client}, [&] { return !alice.rooms.empty() && !bob.rooms.empty(); }));
    alice.join("bingo75");
    bob.join("bingo75");
    ASSERT_TRUE(pollUntil({&alice.client, &bob.client}, [&] {
        return alice.count(core::SFSProConstants::AEVT_USR_STATE) && bob.count(core::SFSProConstants::AEVT_USR_STATE);
    }));
    auto line = platform::Value::object();
    // The text holds markup characters and the sequence that ends a CDATA section in XML. It has
    // to come back character for character, neither cut short nor left escaped.
    line.set("msg", platform::Value("hello <b>]]>"));
    alice.send(core::SFSProConstants::AENT_MESG_PUBL, line);
    // The sender gets its own line back as well, which is what lets a test use a chat line to
    // learn that its earlier messages were handled.
    ASSERT_TRUE(pollUntil({&alice.client, &bob.client}, [&] {
        return bob.count(core::SFSProConstants::AENT_MESG_PUBL) && alice.count(core::SFSProConstants::AENT_MESG_PUBL);
    }));
    EXPECT_EQ(bob.last(core::SFSProConstants::AENT_MESG_PUBL).get("message").toString(), "hello <b>]]>");
    EXPECT_EQ(bob.last(core::SFSProConstants::AENT_MESG_PUBL).get("sndr_info").get("fname").toString(), "alice");
}

// The players' records name them; the login name is the player's id.
class NamingLedger : public RecordingLedger {
public:
    // Covers the three answers a record can give: a name, an empty name and no record at all. In
    // the last two cases the server falls back to the login name. Purchases and rewards behave as
    // in the base class.
    std::optional<std::string> name(const std::string& userId) override {
        if (userId == "2") return "Guest 2";
        if (userId == "3") return "";
        return std::nullopt;
    }
};

TEST(GameServer, ChatLinesAndWinnersNameThePlayerAsItsRecordDoes) {
    auto server = startServer(fastTimings(), std::make_shared<NamingLedger>());
    // Player 2 plays alone and wins; 3 has an empty name on record and 4 none at all.
    LoopbackPlayer named(server->port(), "2"), blank(server->port(), "3", false), unknown(server->port(), "4", false);
    const std::vector<std::pair<LoopbackPlayer*, std::string>> players{{&named, "2"}, {&blank, "3"}, {&unknown, "4"}};
    std::vector<platform::net::gameserver::GameServerClient*> all{&named.client, &blank.client, &unknown.client};
    for (auto& [p, id] : players)
        p->start();
    ASSERT_TRUE(pollUntil(all, [&] { return !named.rooms.empty() && !blank.rooms.empty() && !unknown.rooms.empty(); }));
    for (auto& [p, id] : players)
        p->join("bingo75");
    ASSERT_TRUE(pollUntil(all, [&] {
        return named.count(core::SFSProConstants::AEVT_USR_STATE) &&
               blank.count(core::SFSProConstants::AEVT_USR_STATE) &&
               unknown.count(core::SFSProConstants::AEVT_USR_STATE);
    }));
    // Each line says who sent it: the lines of different players may come in any order.
    for (auto& [p, id] : players) {
        auto line = platform::Value::object();
        line.set("msg", platform::Value("from " + id));
        p->send(core::SFSProConstants::AENT_MESG_PUBL, line);
    }
    named.buy(1);
    // Only the messages of the player without a record are examined, so the wait is on that player
    // alone: three chat lines, one from each player, and at least one winner.
    ASSERT_TRUE(pollUntil(all, [&] {
        return unknown.count(core::SFSProConstants::AENT_MESG_PUBL) == 3 &&
               unknown.count(core::SFSProConstants::AEVT_GAME_WINR) > 0;
    }));

    // Keyed by the text of the line, so the order of arrival does not matter. A line that never
    // came reads as an empty string below, and no case expects an empty name, so it fails instead
    // of passing for the player with the blank record.
    std::map<std::string, std::string> senders;
    for (const auto& line : unknown.received.at(core::SFSProConstants::AENT_MESG_PUBL))
        senders[line.get("message").toString()] = line.get("sndr_info").get("fname").toString();
    const auto winner = unknown.last(core::SFSProConstants::AEVT_GAME_WINR);
    struct Case {
        const char* what;
        std::string shown;
        std::string name;
    } cases[] = {
        {"a chat line by a named player", senders["from 2"], "Guest 2"},
        {"a chat line by a player with an empty name", senders["from 3"], "3"},
        {"a chat line by a player without a record", senders["from 4"], "4"},
        {"a winner", winner.get("usr_name").toString(), "Guest 2"},
        {"the winner's id", winner.get("usr_id").toString(), "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, c.name) << c.what;
}

TEST(GameServer, MalformedOrOversizedInputClosesTheConnection) {
    auto server = startServer();
    // The zero byte ends a message and has to be added by hand, since building a string from a
    // literal drops its terminator. The first three inputs are complete messages that do not
    // parse: plain text, an unclosed tag and an unclosed object. The last has no end at all and
    // runs ten characters past the size limit.
    const std::vector<std::string> inputs{
        std::string("hello") + '\0',
        std::string("<msg t='sys'><body action='verChk'") + '\0',
        std::string("{\"t\":\"xt\"") + '\0',
        std::string(platform::net::gameserver::MessageFramer::MAX_MESSAGE_SIZE + 10, '<'),
    };
    for (const auto& input : inputs) {
        // A bare socket is used so that the bytes go out exactly as written, without a client
        // building the message.
        asio::io_context io;
        asio::ip::tcp::socket socket(io);
        socket.connect({asio::ip::make_address("127.0.0.1"), server->port()});
        asio::error_code ec;
        asio::write(socket, asio::buffer(input), ec);
        char buffer[256];
        std::size_t total = 0;
        // Reads until the connection ends and adds up whatever came. If the write has already
        // failed, ec is set, the loop is skipped and the write's own error is judged below.
        while (!ec)
            total += socket.read_some(asio::buffer(buffer), ec);
        // An oversized message may be cut off while it is still being written.
        EXPECT_TRUE(ec == asio::error::eof || ec == asio::error::connection_reset || ec == asio::error::broken_pipe)
            << ec.message();
        // The server closes without sending a single byte of reply. The input is cut to 40
        // characters to keep a failure message short for the oversized one.
        EXPECT_EQ(total, 0u) << input.substr(0, 40);
    }
}

}  // namespace

namespace {

TEST(GameRoomSettings, ReadsRoomTypesGridAndPatternsFromTheSettingsDocument) {
    const auto rooms = backend::GameRoomSettings::fromSettingsXml(kSettingsXml);
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].sfsId, "bingo75");
    EXPECT_EQ(rooms[0].settingsRoomId, "1");
    // The entry naming a missing pattern is left out.
    EXPECT_EQ(rooms[0].patterns.size(), 5u);
    EXPECT_EQ(rooms[1].rows, 4);
    // With cells counted down the columns, a room of four rows starts a new column every four
    // cells, so 0, 4, 8, 12 and 16 are the top row across five columns.
    EXPECT_EQ(rooms[1].patterns, (std::vector<std::vector<int>>{{0, 4, 8, 12, 16}}));
    std::string error;
    // A document that cannot be parsed gives an empty list and a filled error text. The error
    // argument is optional, as the call at the top shows.
    EXPECT_TRUE(backend::GameRoomSettings::fromSettingsXml("<broken", &error).empty());
    EXPECT_FALSE(error.empty());
}

TEST(GameBingoRules, DealsColumnRangedCardsAndJudgesByTheRoomPatterns) {
    const auto room = backend::GameRoomSettings::fromSettingsXml(kSettingsXml).front();
    backend::GameBingoRules rules(3);
    const auto cards = rules.dealCards(room, 3);
    ASSERT_EQ(cards.size(), 3u);
    for (const auto& card : cards) {
        ASSERT_EQ(card.size(), 25u);
        for (std::size_t pos = 0; pos < card.size(); ++pos) {
            // Each column has its own fifteen numbers: position 7 lies in column 1 and must hold
            // 16 to 30, position 24 lies in column 4 and must hold 61 to 75.
            const int column = static_cast<int>(pos) / 5;
            EXPECT_GE(card[pos], column * 15 + 1);
            EXPECT_LE(card[pos], column * 15 + 15);
        }
    }
    std::vector<bool> marked(25, false);
    // Four of the five cells of the second column, positions 5 to 9. The same marks are judged
    // before and after the fifth is added, so that cell alone makes the difference.
    for (int pos : {5, 6, 7, 8})
        marked[pos] = true;
    EXPECT_FALSE(rules.isBingo(room, marked));
    marked[9] = true;
    EXPECT_TRUE(rules.isBingo(room, marked));
}

}  // namespace

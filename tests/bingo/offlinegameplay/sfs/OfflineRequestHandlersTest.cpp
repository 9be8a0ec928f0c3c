#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/offlinegameplay/sfs/OfflineSFSSavedDataState.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/OfflineModes.h"
#include "support/OfflineTestHost.h"

namespace bingo {
namespace {

using test::OfflineTestHost;

// A round of a level-3 player just dealt, before its first number; the cards are at hand.
class OfflineRequestHandlers : public ::testing::Test {
protected:
    void start(const std::string& room = "1", int cards = 2, int seed = 3) {
        host = std::make_unique<OfflineTestHost>(disk, static_cast<std::uint64_t>(seed));
        host->room = room;
        host->patterns = test::classicPatterns();
        host->roomData.set("chips", 4);
        host->playerInfo = {"u1", "Ann", "fb1", 300, 3, 5};
        host->manager.setModesDocument(test::offlineModes());
        platform::Value p = platform::Value::object();
        p.set("cards", cards);
        host->clientSends(core::SFSProConstants::AEVT_BUY_CARDS, p);
        while (host->toClient(core::SFSProConstants::AENT_JOIN_GAME).empty()) {
            host->advance(40);
        }
        game = host->manager.game();
    }
    OfflineSFSCardData& card(int i) { return game->cards()[static_cast<std::size_t>(i)]; }
    // Marks the number at pos as called.
    void call(int cid, int pos) { game->state().numberCallingHistory.push_back(card(cid).getValueAt(pos)); }
    void daub(int cid, int pos, bool wild = false) {
        platform::Value p = platform::Value::object();
        p.set("cid", cid);
        p.set("pos", pos);
        p.set("seq", 0);
        p.set("markWild", wild);
        host->clientSends(core::SFSProConstants::AEVT_DAUB_CELL, p);
    }
    void send(const std::string& code, int cid) {
        platform::Value p = platform::Value::object();
        p.set("cid", cid);
        host->clientSends(code, p);
    }
    void useBooster() {
        platform::Value p = platform::Value::object();
        p.set("value", "boosterUse");
        host->clientSends(core::SFSProConstants::AENT_APLY_BSTR, p);
    }
    // Marks a whole row pattern of the card (cells 0, 5, 10, 15, 20) as daubed and called.
    void completeRow(int cid) {
        for (int pos : {0, 5, 10, 15, 20}) {
            call(cid, pos);
            daub(cid, pos);
        }
    }
    std::size_t sent(const std::string& code) const { return host->toClient(code).size(); }
    platform::Value last(const std::string& code) const { return host->toClient(code).back().data; }

    test::OfflineDisk disk;
    std::unique_ptr<OfflineTestHost> host;
    OfflineSFSBingoGame* game = nullptr;
};

TEST_F(OfflineRequestHandlers, DaubIsCheckedAgainstCalledDrawFiveAndWild) {
    start();
    struct Case {
        const char* what;
        std::function<void()> prepare;
        bool wild;
        bool answered;
    };
    int pos = 0;
    const Case cases[] = {
        {"not called", [] {}, false, false},
        {"called", [&] { call(0, pos); }, false, true},
        {"among draw five", [&] { game->state().draw5Numbers.push_back(card(0).getValueAt(pos)); }, false, true},
        {"wild without the wild booster", [] {}, true, false},
        {"wild with the wild booster", [&] { card(0).setActiveCardBooster(1); }, true, true},
    };
    for (const Case& c : cases) {
        pos += 1;
        const auto before = sent(core::SFSProConstants::AEVT_DAUB_CELL);
        const auto marks = card(0).markedSeq().size();
        c.prepare();
        daub(0, pos, c.wild);
        EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_CELL) - before, c.answered ? 1u : 0u) << c.what;
        EXPECT_EQ(card(0).markedSeq().size() - marks, c.answered ? 1u : 0u) << c.what;
    }
}

TEST_F(OfflineRequestHandlers, MarkedCellEarnsNothingTwice) {
    start();
    call(0, 1);
    daub(0, 1);
    const int xp = card(0).collectedXP();
    const int counter = game->state().daubCounter;
    daub(0, 1);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_CELL), 2u);
    EXPECT_EQ(card(0).collectedXP(), xp);
    EXPECT_EQ(game->state().daubCounter, counter);
    EXPECT_EQ(card(0).markedSeq().size(), 1u);
}

TEST_F(OfflineRequestHandlers, BoosterCellsPayOnTheirDaub) {
    start();
    struct Case {
        int booster, chips, coins, chest;
    };
    int pos = 5;
    for (const Case c : {Case{4, 1, 0, 0}, Case{5, 0, 30, 0}, Case{6, 0, 0, 1}}) {
        card(1).pushBooster(1, c.booster, pos);
        const int chips = card(1).collectedChips(), coins = card(1).collectedCoins(), chest = card(1).collectedChest();
        call(1, pos);
        daub(1, pos);
        EXPECT_EQ(card(1).collectedChips() - chips, c.chips) << c.booster;
        EXPECT_EQ(card(1).collectedCoins() - coins, c.coins) << c.booster;
        EXPECT_EQ(card(1).collectedChest() - chest, c.chest) << c.booster;
        ++pos;
    }
    // A free cell collected through "rae27" is a mark and nothing else.
    const int xp = card(1).collectedXP();
    platform::Value p = platform::Value::object();
    p.set("cid", 1);
    p.set("pos", 9);
    host->clientSends(core::SFSProConstants::AEVT_DAUB_FCELL, p);
    EXPECT_EQ(card(1).markedSeq().back(), 9);
    EXPECT_EQ(card(1).collectedXP(), xp);
}

TEST_F(OfflineRequestHandlers, ValidBingoRanksPaysAndAnnounces) {
    start("1", 4);
    const int bingos = game->state().bingosLeft;
    const int multipliers[] = {5, 3, 2, 1};
    for (int cid = 0; cid < 4; ++cid) {
        const int chips = card(cid).collectedChips();
        completeRow(cid);
        send(core::SFSProConstants::AEVT_CHCk_BNGO, cid);
        const platform::Value reply = last(core::SFSProConstants::AEVT_CHCk_BNGO);
        EXPECT_EQ(reply.get("bingo").toInt(), 1);
        EXPECT_EQ(reply.get("rank").toInt(), cid);
        EXPECT_EQ(reply.get("lstCollId").toInt(), 10);
        EXPECT_EQ(card(cid).collectedChips() - chips, 4 * multipliers[cid]);
        EXPECT_FALSE(card(cid).isActive());
        EXPECT_EQ(last(core::SFSProConstants::AEVT_GAME_WINR).get("game_rank").toInt(), cid);
        EXPECT_EQ(last(core::SFSProConstants::AEVT_GAME_WINR).get("usr_name").toString(), "Ann");
        EXPECT_TRUE(last(core::SFSProConstants::AEVT_GAME_WINR).get("usr_pic").isNull());
    }
    EXPECT_EQ(game->state().bingosLeft, bingos - 4);
    EXPECT_EQ(game->state().userBingosCount, 4);
    // The "rae12" reply reaches the client before the winner message.
    EXPECT_EQ(host->client[host->client.size() - 2].code, core::SFSProConstants::AEVT_CHCk_BNGO);
}

TEST_F(OfflineRequestHandlers, WonCardCannotWinAgainAndBadClaimsCount) {
    start();
    send(core::SFSProConstants::AEVT_CHCk_BNGO, 1);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_CHCk_BNGO).get("bingo").toInt(), 0);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_CHCk_BNGO).get("rank").toInt(), -1);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_CHCk_BNGO).get("tot_bBingo").toInt(), 1);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_CHCk_BNGO).get("lstCollId").toInt(), -1);

    completeRow(0);
    send(core::SFSProConstants::AEVT_CHCk_BNGO, 0);
    const int chips = card(0).collectedChips();
    const int bingos = game->state().bingosLeft;
    const auto winners = sent(core::SFSProConstants::AEVT_GAME_WINR);
    send(core::SFSProConstants::AEVT_CHCk_BNGO, 0);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_CHCk_BNGO).get("bingo").toInt(), 0);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_CHCk_BNGO).get("rank").toInt(), 0);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_CHCk_BNGO).get("tot_gBingo").toInt(), 1);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_CHCk_BNGO).get("tot_bBingo").toInt(), 0);
    EXPECT_EQ(card(0).collectedChips(), chips);
    EXPECT_EQ(game->state().bingosLeft, bingos);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_GAME_WINR), winners);
}

TEST_F(OfflineRequestHandlers, BingosLeftNeverFallsBelowZero) {
    start();
    game->state().bingosLeft = 0;
    completeRow(0);
    send(core::SFSProConstants::AEVT_CHCk_BNGO, 0);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_CHCk_BNGO).get("bingo").toInt(), 1);
    EXPECT_EQ(game->state().bingosLeft, 0);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_GAME_WINR).get("bingos_left").toInt(), 0);
}

TEST_F(OfflineRequestHandlers, InstantBingoAnswersAsBingoAndWinsItemFourteen) {
    start();
    send(core::SFSProConstants::AEVT_CHCk_IBNGO, 0);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_IBNGO), 0u);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_CHCk_BNGO).get("bingo").toInt(), 0);
    const int pos = card(0).getFreePositionsForBooster(2, {}).front();
    card(0).pushBooster(1, 2, pos);
    call(0, pos);
    daub(0, pos);
    send(core::SFSProConstants::AEVT_CHCk_IBNGO, 0);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_CHCk_BNGO).get("bingo").toInt(), 1);
    EXPECT_EQ(card(0).collectionItems(), std::vector<int>{14});
}

TEST_F(OfflineRequestHandlers, RoomRulesOfTheSpecialRooms) {
    struct Case {
        const char* room;
        std::vector<int> marks;
        bool valid;
    };
    const Case cases[] = {
        {"11", {0, 2, 5, 7, 1, 3, 4, 6}, true},
        {"11", {0, 2, 5, 7, 8, 1, 3, 4}, false},
        {"16", {0, 5, 1, 6, 2, 7, 3, 8, 4, 9}, true},
        {"16", {0, 5, 1, 6, 2, 7, 3, 8, 4}, false},
    };
    for (const Case& c : cases) {
        start(c.room, 1);
        for (int pos : c.marks) {
            card(0).pushMarkedPos(pos, nullptr);
        }
        send(core::SFSProConstants::AEVT_CHCk_BNGO, 0);
        EXPECT_EQ(last(core::SFSProConstants::AEVT_CHCk_BNGO).get("bingo").toInt(), c.valid ? 1 : 0) << c.room;
    }
}

TEST_F(OfflineRequestHandlers, SpecialDaubMarksItsPositionsAndUnknownCardsAreIgnored) {
    start();
    platform::Value p = platform::Value::object();
    p.set("cid", 1);
    p.set("valid_pos", 6);
    p.set("jsdbdPos", platform::Value::array({7, 8, 99}));
    p.set("jsdbdSeq", platform::Value::array({0, 1, 2}));
    host->clientSends(core::SFSProConstants::AEVT_DAUB_SPECL, p);
    EXPECT_EQ(card(1).markedSeq(), (std::vector<int>{7, 8}));
    for (const platform::Value& cid : {platform::Value(2), platform::Value(-1), platform::Value("x")}) {
        const auto before = host->client.size();
        platform::Value q = platform::Value::object();
        q.set("cid", cid);
        q.set("pos", 0);
        q.set("markWild", true);
        host->clientSends(core::SFSProConstants::AEVT_DAUB_CELL, q);
        host->clientSends(core::SFSProConstants::AEVT_CHCk_BNGO, q);
        EXPECT_EQ(host->client.size(), before);
    }
}

TEST_F(OfflineRequestHandlers, CardCommandsWithoutACardAreIgnoredWithALogLine) {
    start();
    call(0, 0);
    for (const char* code : {core::SFSProConstants::AEVT_DAUB_CELL, core::SFSProConstants::AEVT_CHCk_BNGO,
                             core::SFSProConstants::AEVT_CHCk_IBNGO, core::SFSProConstants::AEVT_DAUB_FCELL,
                             core::SFSProConstants::AEVT_DAUB_SPECL}) {
        const auto before = host->client.size();
        const auto logged = host->logs.size();
        platform::Value p = platform::Value::object();
        p.set("pos", 0);
        p.set("valid_pos", 0);
        p.set("jsdbdPos", platform::Value::array({5}));
        host->clientSends(code, p);
        EXPECT_EQ(host->client.size(), before) << code;
        ASSERT_GT(host->logs.size(), logged) << code;
        EXPECT_NE(host->logs.back().find("Ignoring"), std::string::npos) << code;
    }
    EXPECT_TRUE(card(0).markedSeq().empty());
}

TEST_F(OfflineRequestHandlers, PurchaseDuringARunningRoundIsRefused) {
    start();
    OfflineSFSBingoGame* running = game;
    platform::Value p = platform::Value::object();
    p.set("cards", 4);
    host->clientSends(core::SFSProConstants::AEVT_BUY_CARDS, p);
    EXPECT_EQ(host->manager.game(), running);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_BUY_CARDS), 1u);
    EXPECT_EQ(host->toServer(core::SFSProConstants::AEVT_DUMMY_BCARD).size(), 1u);
}

TEST_F(OfflineRequestHandlers, DaubCounterCoolDownAndBoosterChoice) {
    start();
    host->playerInfo.boosters = 0;
    for (int pos = 0; pos < 4; ++pos) {
        call(0, pos);
        daub(0, pos);
    }
    EXPECT_EQ(game->state().daubCounter, 3);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_DAUB_CELL).get("booster").toInt(), -1);
    host->playerInfo.boosters = 2;
    call(0, 4);
    daub(0, 4);
    const int booster = last(core::SFSProConstants::AEVT_DAUB_CELL).get("booster").toInt();
    EXPECT_GE(booster, 1);
    useBooster();
    EXPECT_EQ(game->state().booster, 0);
    EXPECT_EQ(game->boostersUsed(), 1);
    // This room has no cool-down: the next daub starts the meter afresh.
    call(0, 6);
    daub(0, 6);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_DAUB_CELL).get("daub_cntr").toInt(), 1);
}

TEST_F(OfflineRequestHandlers, CoolDownHoldsTheMeter) {
    start();
    game->meta().coolDownTimerDelay(3000);
    for (int pos = 0; pos < 3; ++pos) {
        call(0, pos);
        daub(0, pos);
    }
    useBooster();
    call(0, 3);
    daub(0, 3);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_DAUB_CELL).get("daub_cntr").toInt(), 3);
    host->now += 3000;
    call(0, 4);
    daub(0, 4);
    EXPECT_EQ(last(core::SFSProConstants::AEVT_DAUB_CELL).get("daub_cntr").toInt(), 1);
}

TEST_F(OfflineRequestHandlers, PlacementsAvoidTakenCellsAndCoverEveryCard) {
    start("1", 3);
    completeRow(0);
    send(core::SFSProConstants::AEVT_CHCk_BNGO, 0);
    call(1, 1);
    struct Case {
        int booster;
        std::size_t perCard;
        bool marks;
        bool cardWide;
    };
    for (const Case c : {Case{4, 1, false, false}, Case{8, 2, true, false}, Case{3, 1, true, false},
                         Case{2, 1, false, false}, Case{1, 1, false, true}, Case{7, 1, false, true}}) {
        std::vector<std::vector<int>> freeBefore;
        for (int i = 0; i < 3; ++i) {
            freeBefore.push_back(card(i).getFreePositionsForBooster(c.booster, game->state().numberCallingHistory));
        }
        game->state().booster = c.booster;
        useBooster();
        const platform::Value reply = last(core::SFSProConstants::AENT_APLY_BSTR);
        for (int i = 0; i < 3; ++i) {
            const platform::Value list = reply.get(std::to_string(i));
            ASSERT_EQ(list.length(), c.perCard) << c.booster;
            std::set<int> positions;
            for (const auto& b : list.elements()) {
                const int pos = b.get("pos").toInt();
                positions.insert(pos);
                EXPECT_EQ(b.get("id").toInt(), c.booster);
                EXPECT_EQ(b.get("type").toInt(), 1);
                if (c.cardWide) {
                    EXPECT_EQ(pos, -1);
                } else {
                    EXPECT_NE(std::find(freeBefore[static_cast<std::size_t>(i)].begin(),
                                        freeBefore[static_cast<std::size_t>(i)].end(), pos),
                              freeBefore[static_cast<std::size_t>(i)].end());
                    EXPECT_EQ(card(i).hasMarked(pos), c.marks || PowerupTypes::isFreeCell(c.booster));
                }
            }
            EXPECT_EQ(positions.size(), c.perCard);
            EXPECT_EQ(card(i).activeCardBooster(), c.booster);
        }
    }
    // Draw five gives every card the same values, one per column.
    const platform::Value d0 = last(core::SFSProConstants::AENT_APLY_BSTR).get("0").at(0).get("data");
    ASSERT_EQ(d0.length(), 5u);
    EXPECT_EQ(platform::Json::stringify(d0),
              platform::Json::stringify(last(core::SFSProConstants::AENT_APLY_BSTR).get("2").at(0).get("data")));
    for (std::size_t c = 0; c < 5; ++c) {
        const int n = d0.at(c).toInt();
        EXPECT_EQ((n - 1) / 15, static_cast<int>(c));
    }
}

TEST_F(OfflineRequestHandlers, NoBoosterHeldMeansNothingToPlace) {
    start();
    useBooster();
    EXPECT_EQ(sent(core::SFSProConstants::AENT_APLY_BSTR), 0u);
    EXPECT_EQ(game->boostersUsed(), 0);
}

TEST(OfflineRoundSetUp, RoomWithoutAModePlaysWithTheDefaults) {
    test::OfflineDisk disk;
    OfflineTestHost host(disk, 4);
    host.room = "5";
    host.playerInfo = {"u1", "Ann", "fb1", 300, 3, 5};
    host.manager.setModesDocument(test::offlineModes());
    platform::Value p = platform::Value::object();
    p.set("cards", 1);
    host.clientSends(core::SFSProConstants::AEVT_BUY_CARDS, p);
    ASSERT_NE(host.manager.game(), nullptr);
    EXPECT_EQ(host.manager.game()->meta().gameStartWaitTime(), 10);
    host.advance(12000);
    EXPECT_EQ(host.toClient(core::SFSProConstants::AEVT_GM_SCOUNT).size(), 11u);
    EXPECT_EQ(host.toClient(core::SFSProConstants::AENT_JOIN_GAME).size(), 1u);
}

}  // namespace
}  // namespace bingo

#include "ExtraRoomSettings.h"
#include "GameScreenRoundFixture.h"

#include "bingo/view/room/card/bingowinanims/GoodBingoAnim.h"
#include "bingo/view/room/gamescreen/NumberCallingView.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/display/MovieClip.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using platform::Value;

// The fixture's rounds against the loopback game server with its player records (false), or for a
// level-3 player through the offline game server (true).
class GameScreenRound : public GameScreenRoundFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool offline() const override { return GetParam(); }
};

// Rounds of the loopback game server alone: what they check has no offline counterpart. The
// device's own game server books every purchase at once from the client's own purse (the back end
// charges it later from the device's report), never goes silent, and plays its rounds with bots.
class GameScreenRoundOnline : public GameScreenRoundFixture {
protected:
    bool offline() const override { return false; }
};

TEST_P(GameScreenRound, OneToFourCardsAreBoughtAndPlayedOnTheScreens) {
    enter("room_5_card4");
    ASSERT_TRUE(pump([&] { return buyCardView() != nullptr; })) << "the join opens the buy-card screen";
    struct Case {
        int cards;
        int price;
    } cases[] = {{1, 10}, {2, 20}, {3, 30}, {4, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        ASSERT_TRUE(pump([&] { return buyCardReady(); }));
        auto buy = buyCardView();
        auto slots = buy->cardBuyState()->slots();
        ASSERT_EQ(slots.size(), 4u);
        EXPECT_EQ(std::dynamic_pointer_cast<platform::display::TextField>(slots[c.cards - 1]->part("txt"))->text(),
                  std::to_string(c.price));
        EXPECT_FALSE(slots[3]->locked()) << "a level-3 player has every slot";
        const int before = player->chips();
        sounds.clear();
        tap(*slots[c.cards - 1]);
        EXPECT_EQ(player->chips(), before - c.price) << "the price is held back at the tap";
        EXPECT_EQ(buy->currentState(), 1);
        ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
        EXPECT_EQ(player->chips(), before - c.price) << "and spent on the server's answer";
        for (const char* cue : {"3", "2", "ready", "go"})
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), cue), sounds.end()) << cue;

        auto game = screen();
        ASSERT_EQ(game->components().size(), 7u);
        EXPECT_EQ(game->components()[3]->x(), 210);
        for (int id = 0; id < c.cards; ++id)
            EXPECT_TRUE(game->getCard(id)) << id;
        EXPECT_FALSE(game->getCard(c.cards));
        const std::size_t summariesBefore = summaries.size();
        playRound(summariesBefore);
        ASSERT_FALSE(summaries.empty());
        EXPECT_GT(sentCount(core::SFSProConstants::AEVT_DAUB_CELL), 0u) << "daubs went out from the taps";
        // The summary popup pays the round's chips when it shows them.
        player->setChips(key, summaries.back().get("chips").toInt());
        // Booked on the ledger's thread, behind the database's other writers; offline, from the
        // device's own reports of the purchase and the rewards.
        ASSERT_TRUE(pump([&] { return players->find(playerId)->chips == player->chips(); }))
            << "client " << player->chips() << " server " << players->find(playerId)->chips;
        ASSERT_TRUE(pump([&] { return buyCardView() != nullptr; })) << "the next buy-card screen";
        EXPECT_FALSE(roomView()->gameScreenView());
    }
    EXPECT_GT(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 0u) << "bingos were claimed from the button";
    EXPECT_GT(sentCount(core::SFSProConstants::AENT_APLY_BSTR), 0u) << "a booster was taken from the meter";
}

// From the tap on a slot to the round: the buy-card screen counts down once, each second shown no
// later than the one before, and the game screen comes only when the count-down is over.
TEST_P(GameScreenRound, TheCountDownRunsOnceThenTheGameScreenComes) {
    enter("room_5_card4");
    ASSERT_TRUE(pump([&] { return buyCardReady(); }));
    auto buy = buyCardView();
    tap(*buy->cardBuyState()->slots()[0]);
    std::vector<std::string> shown;
    auto info = std::dynamic_pointer_cast<platform::display::MovieClip>(buy->part("infoMc"));
    ASSERT_TRUE(info);
    // Read after every room update, which the screen's mediator has already shown: online the
    // game server's last seconds may come between two steps of the pump.
    const auto read = [&] {
        if (screen()) return;
        auto field = std::dynamic_pointer_cast<platform::display::TextField>(info->getChildByName("info2Txt"));
        if (info->currentFrame() == 2 && field && (shown.empty() || shown.back() != field->text()))
            shown.push_back(field->text());
    };
    const auto updates = context->eventDispatcher()->addEventListener(core::SmartFoxConnectorEvent::ROOM_INFO_UPDATE,
                                                                      [&](platform::events::Event&) { read(); });
    ASSERT_TRUE(pump([&] {
        read();
        return screen() != nullptr;
    })) << "the round starts";
    context->eventDispatcher()->removeEventListener(updates);
    ASSERT_FALSE(shown.empty()) << "a count-down was shown";
    std::string trail;
    for (const auto& t : shown)
        trail += t + " ";
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_LT(shown[i], shown[i - 1]) << "never back up: " << trail;
    EXPECT_LE(shown.back(), "00:01") << "the game screen waits for the count-down's end: " << trail;
    auto caller = screen()->numberCallingView();
    ASSERT_TRUE(caller);
    EXPECT_TRUE(caller->waitingBall() || !caller->balls().empty()) << "the ball caller is not empty";
    EXPECT_FALSE(roomView()->buyCardView()) << "the buy-card screen is gone with the round";
}

TEST_F(GameScreenRoundOnline, ARefusedPurchaseGivesTheChipsBack) {
    enter("room_5_card4");
    ASSERT_TRUE(pump([&] { return buyCardReady(); }));
    // The server's record has less than the client believes: the purchase is refused.
    ASSERT_TRUE(db->execute(("UPDATE players SET chips = 5 WHERE id = " + std::to_string(playerId)).c_str()));
    const int before = player->chips();
    tap(*buyCardView()->cardBuyState()->slots()[1]);
    EXPECT_EQ(player->chips(), before - 20);
    ASSERT_TRUE(pump([&] { return player->chips() == before; })) << "given back on the refusal";
    EXPECT_EQ(buyCardView()->currentState(), 0) << "the slots are back";
}

TEST_P(GameScreenRound, ShortChipsAskForChipsAndBuyNothing) {
    std::vector<Value> requests;
    int purchases = 0;
    context->eventDispatcher()->addEventListener(PlayerEvent::SHOW_NOT_ENOUGH_FUNDS, [&](platform::events::Event& e) {
        requests.push_back(static_cast<core::GameEvent&>(e).eventData()->data());
    });
    context->eventDispatcher()->addEventListener(core::SmartFoxConnectorEvent::BUY_CARD,
                                                 [&](platform::events::Event&) { ++purchases; });
    enter("room_5_card4");
    ASSERT_TRUE(pump([&] { return buyCardReady(); }));
    player->setChips(key, 30 - player->chips());
    tap(*buyCardView()->cardBuyState()->slots()[3]);
    ASSERT_EQ(requests.size(), 1u) << "40 chips are more than the 30 the player has";
    EXPECT_EQ(requests[0].get("type").toInt(), 0) << "the store's chips tab";
    EXPECT_FALSE(requests[0].get("calledAfterHeRanOut").toBool());
    EXPECT_EQ(player->chips(), 30);
    EXPECT_EQ(buyCardView()->currentState(), 0);
    EXPECT_EQ(purchases, 0);
    tap(*buyCardView()->cardBuyState()->slots()[2]);
    EXPECT_EQ(player->chips(), 0) << "chips equal to the price buy";
    EXPECT_EQ(purchases, 1);
}

TEST_F(GameScreenRoundOnline, APurchaseWithoutAnAnswerGivesTheChipsBack) {
    enter("room_5_card4");
    ASSERT_TRUE(pump([&] { return buyCardReady(); }));
    server->stop();
    const int before = player->chips();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    EXPECT_EQ(player->chips(), before - 10);
    host.advance(BuyCardMediator::PURCHASE_REPLY_TIMEOUT_MS - 100);
    EXPECT_EQ(player->chips(), before - 10) << "held back while an answer may still come";
    ASSERT_TRUE(pump([&] { return player->chips() == before; }, 100)) << "given back once none came in time";
    EXPECT_EQ(buyCardView()->currentState(), 0);
}

// The offline game server answers a purchase inside the tap, before the screen's wait for an
// answer could begin: that wait must not lapse later and give back a purchase that was booked.
// Stood in for here by an answer sent from inside the purchase's own event.
TEST_P(GameScreenRound, AnAnswerInsideTheTapIsNotGivenBackLater) {
    enter("room_5_card4");
    ASSERT_TRUE(pump([&] { return buyCardReady(); }));
    server->stop();
    const auto answers = context->eventDispatcher()->addEventListener(
        core::SmartFoxConnectorEvent::BUY_CARD, [&](platform::events::Event&) {
            Value reply = Value::object();
            reply.set("status", 1);
            reply.set("cards", 1);
            context->dispatchEvent(std::make_shared<core::GameEvent>(core::BingoSFSEvent::ACK_BUY_CARD, reply));
        });
    const int before = player->chips();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    context->eventDispatcher()->removeEventListener(answers);
    host.advance(BuyCardMediator::PURCHASE_REPLY_TIMEOUT_MS + 1000);
    EXPECT_EQ(player->chips(), before - 10) << "the booked price stays spent";
    EXPECT_EQ(buyCardView()->currentState(), 1) << "the screen still waits for the round";
    EXPECT_EQ(buyCardView()->selectedCardCount(), 1);
}

// Answers carry no request id. A purchase given back for want of an answer and a newer one
// waiting: the late answer books the first (its card count), not the second; the second's
// refusal then gives back only its own price and leaves the first's cards bought.
TEST_F(GameScreenRoundOnline, ALateAnswerBooksThePurchaseItAnswersNotTheNewerOne) {
    enter("room_5_card4");
    ASSERT_TRUE(pump([&] { return buyCardReady(); }));
    server->stop();
    const int before = player->chips();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    host.advance(BuyCardMediator::PURCHASE_REPLY_TIMEOUT_MS);
    ASSERT_TRUE(pump([&] { return player->chips() == before; }, 100)) << "given back once none came in time";
    tap(*buyCardView()->cardBuyState()->slots()[1]);
    EXPECT_EQ(player->chips(), before - 20) << "the second purchase holds its price";
    const auto answer = [&](int status, int cards) {
        Value reply = Value::object();
        reply.set("status", status);
        reply.set("cards", cards);
        context->dispatchEvent(std::make_shared<core::GameEvent>(core::BingoSFSEvent::ACK_BUY_CARD, reply));
    };
    answer(1, 1);
    EXPECT_EQ(player->chips(), before - 30) << "the first purchase's late answer: its card was sold";
    answer(0, 0);
    EXPECT_EQ(player->chips(), before - 10) << "the second's refusal gives back only its price";
    EXPECT_EQ(buyCardView()->currentState(), 1);
    EXPECT_EQ(buyCardView()->selectedCardCount(), 1);
}

TEST_F(GameScreenRoundOnline, ASecondClientSharesTheRoundTheChatAndTheWinners) {
    std::vector<int> called;
    std::vector<std::string> winners;
    auto bus = context->eventDispatcher();
    bus->addEventListener(core::BingoSFSEvent::NUMBER_DRAW, [&](platform::events::Event& e) {
        called.push_back(static_cast<core::GameEvent&>(e).eventData()->data().get("new_number").toInt());
    });
    bus->addEventListener(core::BingoSFSEvent::GAME_WINNER, [&](platform::events::Event& e) {
        winners.push_back(static_cast<core::GameEvent&>(e).eventData()->data().get("usr_name").toString());
    });
    // The second client, a player of the back end too, plays its own cards and claims its own bingos.
    const std::string otherId = std::to_string(players->login("device-2", "", "2026-12-26 10:00:00")->id);
    other = std::make_unique<testsupport::LoopbackPlayer>(server->port(), otherId, true);
    other->start();
    ASSERT_TRUE(pump([&] { return !other->rooms.empty(); }));
    other->join("room_5_card4");
    enter("room_5_card4");
    ASSERT_TRUE(
        pump([&] { return buyCardView() != nullptr && other->count(core::SFSProConstants::AEVT_USR_STATE) > 0; }));
    other->buy(2);
    tap(*buyCardView()->cardBuyState()->slots()[1]);
    ASSERT_TRUE(pump([&] { return screen() != nullptr; }));
    ASSERT_TRUE(pump([&] { return other->count(core::SFSProConstants::AENT_JOIN_GAME) > 0; }))
        << "the second client's cards are dealt";
    EXPECT_EQ(other->last(core::SFSProConstants::AENT_JOIN_GAME).get("st_game_id").toInt(),
              other->last(core::SFSProConstants::AEVT_BUY_CARDS).get("st_game_id").toInt());
    auto panel = std::dynamic_pointer_cast<ChatAndWinnersView>(screen()->components()[2]);
    auto chat = panel->chat();
    // Typed into the chat line as a player does: a press on it, the keys, a press on SEND.
    ASSERT_TRUE(pump([&] { return chat->y() == chat->openY(); })) << "the chat is open";
    tap(*chat->input());
    platform::display::KeyboardFocus::typeText("good luck Bo");
    EXPECT_EQ(chat->input()->text(), "good luck Bo") << "the typed line shows";
    for (std::size_t i = 0; i < chat->numChildren(); ++i)
        if (auto clip = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(chat->getChildAt(i)))
            if (auto send = clip->getChildByName("sendBtn")) tap(*send);
    EXPECT_EQ(chat->input()->text(), ChatView::DEFAULT_INPUT) << "SEND took the line";
    auto hello = Value::object();
    hello.set("msg", "thanks Pia");
    other->send(core::SFSProConstants::AENT_MESG_PUBL, hello);
    // Without boosters nothing stops the taps, and every number of the round is called.
    playRound(0, false);
    ASSERT_TRUE(pump(
        [&] {
            return other->count(core::SFSProConstants::AENT_MESG_PUBL) >= 2 &&
                   other->count(core::SFSProConstants::AEVT_GAME_RWDS) > 0;
        },
        4000));

    ASSERT_FALSE(called.empty());
    EXPECT_EQ(other->called, called) << "both clients saw the same numbers in the same order";
    std::vector<std::string> theirs;
    for (const auto& winner : other->received[core::SFSProConstants::AEVT_GAME_WINR])
        theirs.push_back(winner.get("usr_name").toString());
    ASSERT_FALSE(winners.empty());
    EXPECT_EQ(theirs, winners) << "and the same winners";
    // Winners go by the names their records hold, a guest's "Guest" and its id.
    const std::string otherName = "Guest " + otherId, ourName = "Guest " + std::to_string(playerId);
    EXPECT_NE(std::find(winners.begin(), winners.end(), otherName), winners.end())
        << "the second client won a bingo too";
    EXPECT_NE(std::find(winners.begin(), winners.end(), ourName), winners.end()) << "and so did we";
    std::vector<std::string> shownWinners;
    for (const auto& row : panel->winners()->rows()) {
        auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(row->display());
        auto name =
            art ? std::dynamic_pointer_cast<platform::display::TextField>(art->getChildByName("nameTxt")) : nullptr;
        if (name) shownWinners.push_back(name->text());
    }
    EXPECT_EQ(shownWinners.size(), winners.size()) << "our winners list shows every bingo";
    EXPECT_NE(std::find(shownWinners.begin(), shownWinners.end(), otherName), shownWinners.end())
        << "by the winner's name";

    bool heard = false;
    for (const auto& line : other->received[core::SFSProConstants::AENT_MESG_PUBL])
        heard = heard || (line.get("message").toString() == "good luck Bo" &&
                          line.get("sndr_info").get("fname").toString() == ourName);
    EXPECT_TRUE(heard) << "the second client sees the chat line under our name";
    bool shown = false;
    for (const auto& entry : chat->entries())
        shown = shown || (entry.message->text().find("thanks Pia") != std::string::npos &&
                          entry.name->text() == otherName + ":");
    EXPECT_TRUE(shown) << "and ours shows its line under the sender's name";
}

// A classic room whose patterns are the two diagonals, through the centre of the card.
class CentreLineRound : public GameScreenRoundFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool offline() const override { return GetParam(); }

    ExtraRoomSettings room2{R"(    <room id="2" name="Classic Beach" name_id="1002">
      <sfs_infs><sfs_inf id="1" sfs_id="room_2_card4" no_cols="5" no_rows="5" xp="2"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="3"/><pattern id="2" col_id="2" pat_id="4"/></patterns>
    </room>
)",
                            ""};
};

// The player daubs only the diagonal through the centre as its numbers come: the card's button
// lights once the line is complete and not before, the one claim from it wins and the round goes
// on to its summary.
TEST_P(CentreLineRound, TheDiagonalThroughTheCentreIsClaimedAndWon) {
    enter("room_2_card4");
    ASSERT_TRUE(pump([&] { return buyCardReady(); })) << "the room opens on its buy-card screen";
    const std::size_t summariesBefore = summaries.size();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
    const int line[] = {0, 6, 12, 18, 24};
    bool claimed = false, readyEarly = false, won = false;
    ASSERT_TRUE(pump([&] {
        auto game = screen();
        auto card = game ? game->getCard(0) : nullptr;
        if (card) {
            const auto called = roomModel()->calledNumbers();
            int daubed = 0;
            for (int pos : line) {
                auto cell = card->getCellByPos(pos);
                if (!cell) continue;
                const bool isCalled = std::find(called.begin(), called.end(), cell->value()) != called.end();
                if (cell->daubState() == 0 && isCalled && cell->mouseEnabled()) tap(*cell);
                if (cell->daubState() != 0) ++daubed;
            }
            readyEarly = readyEarly || (card->bingoReady() && daubed < 5);
            auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(card->backGround());
            if (!claimed && daubed == 5 && card->bingoReady() && art) {
                claimed = true;
                tap(*art->getChildByName("bingoBtn"));
            }
            won = won || std::dynamic_pointer_cast<GoodBingoAnim>(card->winAnim()) != nullptr;
        }
        return summaries.size() > summariesBefore;
    })) << "the round ends with its summary";
    EXPECT_FALSE(readyEarly) << "the button lit before the line was complete";
    EXPECT_TRUE(claimed) << "the line was completed and claimed";
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u);
    EXPECT_TRUE(won) << "the server accepted the line";
}

INSTANTIATE_TEST_SUITE_P(OnlineAndOffline, CentreLineRound, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Offline" : "Online"; });

INSTANTIATE_TEST_SUITE_P(OnlineAndOffline, GameScreenRound, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Offline" : "Online"; });

}  // namespace
}  // namespace bingo::testing

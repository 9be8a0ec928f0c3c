/*
 * Plays a tournament from free entry to reward, with the client's screens, the loopback game
 * server and the back end's tournament service working on one database. Remote calls the client
 * makes are queued by the fixture and answered only when the test asks, so the state between a
 * call and its reply can be checked. Game rounds run through the server instead, and their results
 * are awaited by pumping. Points are compared in the round summary, in the stored items and in the
 * final payment.
 */
#include "GameScreenRoundFixture.h"

#include <deque>

#include "backend/CollectionService.h"
#include "backend/TournamentService.h"
#include "bingo/roomextensions/tournament/type_1/TournamentSettings.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1BuyCard.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1RoomModel.h"
#include "bingo/support/ModelKeys.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/value/Json.h"

namespace bingo::testing {
namespace {

using Screen = TrnRoomType1BuyCard;
using Model = TrnRoomType1RoomModel;

// A whole tournament on the real screens: the free entry through the back end's tournament
// calls, three rounds of four cards against the loopback game server, which books each round's
// points on the player's record, and the reward the back end pays by the slab of those points.
class TournamentRound : public GameScreenRoundFixture {
protected:
    bool offline() const override { return false; }
    std::string serverSettingsXml() const override { return withTournamentRoom(kRoomSettingsXml); }
    // The tournament service takes the collection service by reference and the ledger gets plain
    // pointers to both, so the fixture owns them and must keep them while the ledger is in use.
    // Collections are built first for the same reason.
    std::shared_ptr<backend::DatabaseLedger> makeLedger() override {
        collections = std::make_unique<backend::CollectionService>(*db);
        tournament = std::make_unique<backend::TournamentService>(*db, *players, *collections);
        EXPECT_TRUE(collections->loadSettings(serverSettingsXml()) && collections->createTables() &&
                    tournament->createTables());
        return std::make_shared<backend::DatabaseLedger>(*db, collections.get(), tournament.get());
    }
    void useRoomSettings() override {
        settings = useSettings(injector(), withTournamentRoom(kRoomSettingsXml, folder.path().string()));
    }
    void SetUp() override {
        // The base set-up comes first because the lines below use the player record, the client's
        // player and the context.
        GameScreenRoundFixture::SetUp();
        // The room opens at level 5, as the game server checks by the record.
        auto stored = players->find(playerId);
        stored->level = 6;
        ASSERT_TRUE(players->saveProgress(*stored));
        // The client's collection is filled for id 20, the same id storedItems reads from the
        // database, so both sides can be compared.
        player->collections()->initFrom(ModelKeys::model(), {"20"});
        // Calls are only recorded here. Nothing reaches the tournament service until answerCalls
        // runs.
        context->eventDispatcher()->addEventListener(core::AMFServerCallEvent::MAKE,
                                                     [this](platform::events::Event& e) {
                                                         if (auto* call = dynamic_cast<core::AMFServerCallEvent*>(&e))
                                                             calls.push_back({call->meta(), call->param()});
                                                     });
    }

    std::shared_ptr<Screen> tournamentScreen() { return std::dynamic_pointer_cast<Screen>(buyCardView()); }
    std::shared_ptr<Model> tournamentModel() { return std::dynamic_pointer_cast<Model>(roomModel()); }
    // The back end answers the remote calls waiting, as its gateway would.
    std::vector<platform::Value> answerCalls() {
        std::vector<platform::Value> replies;
        while (!calls.empty()) {
            // The pair is copied out and removed before the callback runs, so a call made from
            // inside that callback joins the queue and is answered by the same loop.
            auto [meta, params] = calls.front();
            calls.pop_front();
            apis.push_back(meta->api());
            const auto reply = tournament->answer(meta->api(), params, playerId, now);
            replies.push_back(reply);
            // An error reply is still returned to the test, but the client's success callback is
            // not run for it.
            if (!reply.has("error") && meta->successCallback()) meta->successCallback().call({reply});
        }
        return replies;
    }
    platform::Value storedItems() { return collections->itemCounts(playerId, "20"); }
    // The state alone is not enough: the button must also be on the stage, or a tap on it would
    // come too early.
    bool showsState(int state) {
        auto buy = tournamentScreen();
        return buy && buy->buyState() == state && buy->stateButton() && buy->stateButton()->stage();
    }
    // Needs the tournament screen to be showing, since it is used without a null check. In the
    // pumps, showsState is tested first for that reason.
    bool buttonOn() {
        auto button = std::dynamic_pointer_cast<platform::display::SimpleButton>(tournamentScreen()->stateButton());
        return button && button->enabled();
    }

    std::unique_ptr<backend::CollectionService> collections;
    std::unique_ptr<backend::TournamentService> tournament;
    std::deque<std::pair<std::shared_ptr<core::AMFServerCallMetaVO>, platform::Value>> calls;
    std::vector<std::string> apis;
    // A fixed clock in seconds, handed to the service with every call, so no time passes between
    // the entry and the reward.
    std::int64_t now = 1700000000;
};

TEST_F(TournamentRound, AFreeEntryPlaysThreeRoundsAndCollectsTheSlabOfItsPoints) {
    // The daubs the game server took, each answered.
    int daubs = 0;
    // The listener holds a reference to the local counter, so it relies on events being dispatched
    // only while this test body runs.
    context->eventDispatcher()->addEventListener(core::BingoSFSEvent::ACK_DAUB,
                                                 [&](platform::events::Event&) { ++daubs; });
    enter("room_20_tournament");
    ASSERT_TRUE(pump([&] { return showsState(Screen::BUY_STATE_ENTER_FREE); })) << "the free entry is offered";
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_TOURNAMENT_TYPE_1);
    auto buy = tournamentScreen();
    EXPECT_EQ(buy->text("tournamentTimerTxt"), "00:00:00");
    EXPECT_EQ(buy->text("pointsTotalTxt"), "---");
    EXPECT_EQ(buy->slabRow(4)->getChildByName("pointsTxt") != nullptr, true);

    // The screen moves on only on the back end's answer.
    tap(*buy->stateButton());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(buy->buyState(), Screen::BUY_STATE_ENTER_FREE);
    EXPECT_FALSE(buttonOn()) << "a second tap cannot start a second call";
    // This tap falls on the disabled button, so the queue must still hold just the first call.
    tap(*buy->stateButton());
    EXPECT_EQ(calls.size(), 1u);
    answerCalls();
    EXPECT_EQ(apis, std::vector<std::string>{"Tournament.getFreeRound"});
    EXPECT_EQ(buy->buyState(), Screen::BUY_STATE_RESUME);
    EXPECT_TRUE(buttonOn());
    EXPECT_EQ(tournamentModel()->itemCount(Model::ITM_ID_ROUND_LEFT), 3);
    // 86400000 milliseconds are 24 hours, the full wait until the next free entry.
    EXPECT_EQ(player->timeLeftForFreeTournament(), 86400000);

    const auto chipsBefore = players->find(playerId)->chips;
    std::int64_t total = 0;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(pump([&] { return showsState(Screen::BUY_STATE_RESUME) && buttonOn(); }));
        buy = tournamentScreen();
        const std::size_t summariesBefore = summaries.size();
        tap(*buy->stateButton());
        ASSERT_EQ(buy->buyState(), Screen::BUY_STATE_WAITING_FOR_GAME) << "never resume with no round";
        // The count drops when the server sells the cards, not on the tap: in round 1 it is still
        // 3 here and becomes 2 once the game screen is up.
        EXPECT_EQ(tournamentModel()->itemCount(Model::ITM_ID_ROUND_LEFT), 4 - round) << "until the server sells";
        ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
        EXPECT_EQ(tournamentModel()->itemCount(Model::ITM_ID_ROUND_LEFT), 3 - round) << "the sold round is taken";
        EXPECT_EQ(roomModel()->cards().size(), 4u);
        // The counter runs on over all three rounds, so this round's daubs are the difference from
        // here.
        const int daubsBefore = daubs;
        playRound(summariesBefore);
        const auto points = summaries.back().get(TournamentRules::POINTS_KEY).toInt();
        EXPECT_GT(points, 0) << "every daub scores";
        // A point a daub the server took, and each bingo's place as the tips tell it (1st 350, ...).
        int placePoints = 0;
        const std::string ranks = summaries.back().get("ranks").toString();
        // Ranks is a comma-separated list counted from 0, while bingoPoints takes places from 1.
        // With "0,2" the first pass reads 0 as place 1, the second finds no further comma, reads 2
        // up to the end as place 3, and the loop stops. An empty list adds nothing.
        for (std::size_t at = 0; at < ranks.size();) {
            const auto end = std::min(ranks.find(',', at), ranks.size());
            placePoints += TournamentRules::bingoPoints(std::stoi(ranks.substr(at, end - at)) + 1);
            at = end + 1;
        }
        EXPECT_EQ(points, (daubs - daubsBefore) * TournamentRules::POINTS_PER_DAUB + placePoints) << ranks;
        for (const char* paid : {"chips", "xp", "coins"})
            EXPECT_EQ(summaries.back().get(paid).toInt(), 0) << "a round pays its points alone: " << paid;
        total += points;
        // Booking may land after the summary reaches the client, so the stored value is awaited
        // instead of read once. Each round has its own item key.
        ASSERT_TRUE(pump([&] { return storedItems().get(Model::getCollectionId(round)).toInt() == points; }))
            << "the game server booked the round's points: " << storedItems().get(Model::getCollectionId(round)).toInt()
            << " against " << points << " in " << platform::Json::stringify(storedItems());
        EXPECT_EQ(storedItems().get(Model::ITM_ID_ROUND_LEFT).toInt(), 3 - round);
    }

    EXPECT_EQ(players->find(playerId)->chips, chipsBefore) << "no chips for rounds nor for their cards";
    ASSERT_TRUE(pump([&] { return showsState(Screen::BUY_STATE_COLLECT_REWARD) && buttonOn(); }))
        << "no round left: the reward";
    const auto slabs = tournamentModel()->pointsSlabs();
    int slab = 0;
    // Keeps the last slab whose threshold the total reaches. With thresholds 0, 100 and 500, a
    // total of 300 gives slab 1.
    for (std::size_t i = 0; i < slabs.size(); ++i)
        if (slabs[i] <= total) slab = static_cast<int>(i);
    // A copy of the record, so the chips from before the payment stay available for the difference
    // below.
    const auto before = *players->find(playerId);
    tap(*tournamentScreen()->stateButton());
    const auto replies = answerCalls();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].get("points").toInt(), total);
    EXPECT_EQ(replies[0].get("slab").toInt(), slab);
    // The payment is measured on the stored record, not taken from the reply, and must equal the
    // first reward of the slab worked out above.
    const std::int64_t paid = players->find(playerId)->chips - before.chips;
    EXPECT_EQ(paid, tournamentModel()->pointsSlabsRewards()[static_cast<std::size_t>(slab)]->rewards().front()->qty());
    // The tournament must be closed on both sides, in the database and in the client's model.
    EXPECT_EQ(storedItems().get(Model::ITM_ID_ACTIVE).toInt(), 0);
    EXPECT_EQ(tournamentModel()->itemCount(Model::ITM_ID_ACTIVE), 0);
    EXPECT_EQ(tournamentScreen()->buyState(), Screen::BUY_STATE_ENTER_PAID) << "the free entry waits a day";
    EXPECT_EQ(tournamentScreen()->text("pointsTotalTxt"), "---");
}

}  // namespace
}  // namespace bingo::testing

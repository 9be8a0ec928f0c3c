// A brand-new player's first round against the offline game server's tutorial game, through the
// connector's diversion, on the virtual clock: the tutorial's steps follow the buy-card moment,
// the called numbers, the daubs and the booster meter. The player's taps on the cards are made by
// the test client, as the card views would make them; its bingo claim waits for the bingo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/TutorialEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/models/room/card/CardRecord.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSBusBinding.h"
#include "bingo/services/tutorial/TutorialService.h"
#include "bingo/support/GeneralPopupsContext.h"
#include "bingo/view/tutorial/TutorialStep.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/mvc/BusListeners.h"
#include "core/services/sfs/BingoSFSProConnector.h"
#include "core/services/sfs/SFSClassesMap.h"
#include "core/utils/ValueHelpers.h"
#include "platform/value/Json.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/OfflineModes.h"
#include "support/OfflineTestClient.h"
#include "support/OfflineTestHost.h"

namespace bingo {
namespace {

using platform::Value;

// The local game server on the context bus, as the app's binding runs it.
class BusHost : public test::OfflineTestHost {
public:
    BusHost(test::OfflineDisk& disk, std::shared_ptr<platform::events::EventDispatcher> bus)
        : OfflineTestHost(disk, 2026),
          _bus(std::move(bus)) {}
    // The message is logged before the bus hears it, so whatever a listener sets off while
    // handling it lands later in the log. The test searches this log with toClient() and prints it
    // as its trace, both of which rely on the sending order.
    void sendToClient(const Value& envelope) override {
        client.push_back({now, envelope.get("aevt").toString(), envelope.get("data")});
        OfflineSFSBusBinding::sendToClient(*_bus, envelope);
    }
    void sendToServer(const std::string&, const Value&) override {}
    void raiseEndGame() override { OfflineSFSBusBinding::raiseEndGame(*_bus); }

private:
    std::shared_ptr<platform::events::EventDispatcher> _bus;
};

// Wires a real connector, room model, local server and tutorial service to one event bus. The bus
// listeners play the parts of the views and the join command, and the test client supplies the
// daubs and claims through tap().
class TutorialOfflineRoundTest : public bingotest::GeneralPopupsContext, protected core::nsModelSetter::Open {
protected:
    // The order matters at both ends. Offline mode is set before the connector is fetched and
    // initialised, and the tutorial service starts last, after the fixture's own listeners are
    // registered, so that stepAtCall records the step as it was before the service reacts to a
    // number.
    void SetUp() override {
        GeneralPopupsContext::SetUp();
        TutorialStep::mapMediators(*context->mediatorMap());
        env->set(core::BingoSFSProConnector::KEY_OFFLINE_MODE, Value(true));
        signIn(bingotest::userData(1, 1));
        core::SFSClassesMap().map(injector());
        connector = injector().getInstance<core::BingoSFSProConnector>();
        connector->init();

        injector().mapClass<PowerupMeterModel>();
        injector().mapClass<PatternsModel>();
        injector().mapClass<Pattern>();
        room = std::dynamic_pointer_cast<RoomModel>(injector().instantiate(platform::mvc::ClassRef::of<RoomModel>()));
        room->mapModels(injector());
        room->init("room_1_card4", settings->getRoomBySFSId("room_1_card4"), Value::object());
        // Mapped by value, so whoever asks the injector for the room gets the very object that the
        // listeners below fill and mark. A second instance would leave the tutorial testing an
        // empty card for a bingo.
        injector().mapValue(room);

        auto bus = context->eventDispatcher();
        server = std::make_unique<BusHost>(disk, bus);
        server->room = "1";
        server->patterns = test::classicPatterns();
        server->roomData.set("chips", 1);
        server->playerInfo = {"u9", "New", "fb9", 1, 1, 3};
        server->manager.setModesDocument(test::offlineModes());
        // The binding reads its time from the server's own clock, so both move only when the test
        // advances the server.
        binding = std::make_unique<OfflineSFSBusBinding>(bus, server->manager, [this] { return server->now; });
        server->tick = [bus](double) {
            bus->dispatchEvent(std::make_shared<core::GameEvent>(core::BusListeners::TIMER_TICK));
        };

        // The room's cards, as the join command adds them.
        bus->addEventListener(core::BingoSFSEvent::JOIN_GAME, [this](platform::events::Event& e) {
            const Value cards = static_cast<core::GameEvent&>(e).eventData()->data().get("cards");
            // Cards arrive under the keys "0", "1" and so on, and the loop ends at the first
            // missing key. With "0" and "1" present it adds two cards, and the key doubles as the
            // card's index in the room.
            for (unsigned i = 0; cards.has(std::to_string(i)); ++i) {
                // As the join command builds it: the server's flat numbers in columns.
                Value record = core::ValueHelpers::cloneObj(cards.get(std::to_string(i)));
                // These fields go on a clone, because other listeners of the same event, such as
                // the one feeding the test client, still read the server's flat form.
                record.set("total_rows", room->numRows());
                record.set("total_cols", room->numCols());
                record.set("card_nums",
                           CardRecord::toColumns(record.get("card_nums"), room->numCols(), room->numRows()));
                // The card has to be in the room before its boosters are looked at: mark() ignores
                // an index past the end of the card list, so marking first would silently lose the
                // free cells.
                room->addCard(nsModelSetterKey(), i, record);
                for (const auto& b : cards.get(std::to_string(i)).get("all_booster").elements())
                    if (b.get("id").toInt() == 3 || b.get("id").toInt() == 8) mark(i, b.get("pos").toInt());
            }
        });
        // Free cells and the draw-five's cells are marked on the card, as its view marks them.
        bus->addEventListener(core::BingoSFSEvent::ACK_BOOSTER_USE, [this](platform::events::Event& e) {
            // The reply is keyed by card index in the same way as the join message, so the cards
            // are looked up one by one under "0", "1" and so on.
            const Value reply = static_cast<core::GameEvent&>(e).eventData()->data();
            for (unsigned cid = 0; cid < room->cards().size(); ++cid) {
                for (const auto& b : reply.get(std::to_string(cid)).elements()) {
                    const int id = b.get("id").toInt();
                    if (id == 3 || id == 8) mark(cid, b.get("pos").toInt());
                    // This booster names its cells as a list in "data" rather than by a single
                    // "pos". Entries that are not numbers are skipped, since toInt() on them would
                    // not give a cell position.
                    if (id == 7)
                        for (const auto& v : b.get("data").elements())
                            if (v.isNumber()) mark(cid, v.toInt());
                }
            }
        });
        bus->addEventListener(core::BingoSFSEvent::NUMBER_DRAW, [this](platform::events::Event& e) {
            // Index 0 belongs to the first number called. A value of 0 means that no step was up
            // when the number came.
            stepAtCall.push_back(current());
            room->setNewNumberCall(nsModelSetterKey(),
                                   static_cast<core::GameEvent&>(e).eventData()->data().get("new_number").toInt());
        });
        bus->addEventListener(TutorialEvent::USER_ACTION, [this](platform::events::Event& e) {
            actions.push_back(static_cast<core::GameEvent&>(e).eventData()->data().toString());
        });
        // The client understands server codes, not bus events, so each event type is paired with
        // the code it stands for and handed on with the server's current time.
        for (const auto& [type, code] : std::vector<std::pair<std::string, std::string>>{
                 {core::BingoSFSEvent::ACK_BUY_CARD, core::SFSProConstants::AEVT_BUY_CARDS},
                 {core::BingoSFSEvent::JOIN_GAME, core::SFSProConstants::AENT_JOIN_GAME},
                 {core::BingoSFSEvent::NUMBER_DRAW, core::SFSProConstants::AEVT_GM_INPROG},
                 {core::BingoSFSEvent::ACK_DAUB, core::SFSProConstants::AEVT_DAUB_CELL},
                 {core::BingoSFSEvent::ACK_BINGO_CALL, core::SFSProConstants::AEVT_CHCk_BNGO},
                 {core::BingoSFSEvent::ACK_BOOSTER_USE, core::SFSProConstants::AENT_APLY_BSTR},
                 {core::BingoSFSEvent::GAME_SUMMARY, core::SFSProConstants::AEVT_GAME_RWDS}}) {
            // The code is copied into the closure because the listener outlives the loop and the
            // temporary vector that the loop variables refer to.
            bus->addEventListener(type, [this, code = code](platform::events::Event& e) {
                client->receive({server->now, code, static_cast<core::GameEvent&>(e).eventData()->data()});
            });
        }
        // The player's taps: a daub marks the card as its view does; the bingo claim waits for
        // the bingo step, as a player follows it.
        client = std::make_unique<test::OfflineTestClient>(
            *server, true, [this](const std::string& code, const Value& p) { tap(code, p); }, false);

        injector().mapSingleton<TutorialService>();
        service = injector().getInstance<TutorialService>();
        service->initService();
    }
    // Taken down from the users to the used: the client holds a reference to the server, and the
    // binding holds the server's manager and a callback reading its clock, so both go before the
    // server is destroyed. The service is checked because this also runs when SetUp stopped early.
    void TearDown() override {
        if (service) service->cleanUp();
        client.reset();
        binding.reset();
        server.reset();
        connector->cleanUp();
        GeneralPopupsContext::TearDown();
    }

    // Stands in for the player's side of a command. A bingo claim made outside the bingo step is
    // parked in heldBingo and nothing is sent; the test's loop passes it through here again once
    // the step is up. Other commands go out at once.
    void tap(const std::string& code, const Value& params) {
        if (code == core::SFSProConstants::AEVT_CHCk_BNGO && current() != TutorialStep::STEP_5_BINGO) {
            // A newer claim replaces the one already held, so at most one is waiting and it is the
            // latest.
            heldBingo = {params};
            return;
        }
        // The cell is marked before the command leaves, so the room model already shows the daub
        // when the server's answer and any bingo test that follows arrive.
        if (code == core::SFSProConstants::AEVT_DAUB_CELL)
            mark(static_cast<unsigned>(params.get("cid").toInt()), params.get("pos").toInt());
        // The bus event is what the tutorial listens to for the player's commands, while the
        // connector call is what reaches the local server. Dropping the first would leave the
        // bingo step up; dropping the second would leave the claim unanswered.
        dispatch(std::make_shared<core::SFSSendCommandEvent>(code, params));
        connector->sendExtMsg(code, params);
    }
    // Does nothing for a card that is not in the room or a position without a cell. The number
    // marked is read from the cell, so callers need to know the position alone.
    void mark(unsigned cid, int pos) {
        if (cid >= room->cards().size()) return;
        auto card = room->cards()[cid];
        if (auto cell = card->getCellByPos(pos)) card->addMarkedNum(nsModelSetterKey(), pos, cell->value());
    }
    // 0 can stand for "no step" because the step types do not follow the digits in their names:
    // STEP_0_ROOM_ENTER, for one, has type 2.
    int current() const { return service->currentStep() ? service->currentStep()->type() : 0; }

    // Declared ahead of the server, which is built on a reference to it, so it is also destroyed
    // after the server.
    test::OfflineDisk disk;
    std::shared_ptr<core::BingoSFSProConnector> connector;
    std::shared_ptr<RoomModel> room;
    std::unique_ptr<BusHost> server;
    std::unique_ptr<OfflineSFSBusBinding> binding;
    std::unique_ptr<test::OfflineTestClient> client;
    std::shared_ptr<TutorialService> service;
    std::vector<Value> heldBingo;
    std::vector<std::string> actions;
    // The step up when each number came, before the service heard it.
    std::vector<int> stepAtCall;
};

TEST_F(TutorialOfflineRoundTest, FirstRoundStepsFollowTheRound) {
    dispatch(std::make_shared<core::GameEvent>(BingoUIEvent::ACTION_COMPLETE_LOBBY_ENTER));
    ASSERT_EQ(current(), TutorialStep::STEP_0_ROOM_ENTER);
    dispatch(
        std::make_shared<BingoUIEvent>(BingoUIEvent::ENTER_ROOM, std::make_shared<EnterRoomEventVO>("room_1_card4")));
    dispatch(std::make_shared<core::GameEvent>(BingoRoomEvent::ADD_BUY_CARD));
    ASSERT_EQ(current(), TutorialStep::STEP_1_BUY_CARD);
    // The buy-card screen's one-card slot.
    Value buy = Value::object();
    buy.set("cards", 1);
    // Buying takes two calls: this event ends the buy-card hint, and the connector message below
    // makes the purchase that starts the round on the server.
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::BUY_CARD, buy));
    connector->sendExtMsg(core::SFSProConstants::AEVT_BUY_CARDS, buy);
    EXPECT_EQ(current(), 0);

    // Both clocks move in equal 40 ms slices, so the server's messages and the tutorial's timers
    // stay in step. The loop ends at the rewards message, or after 600000 / 40 = 15000 slices if
    // the round never finishes, and the assertion after it tells the two apart.
    for (double t = 0; t < 600000 && server->toClient(core::SFSProConstants::AEVT_GAME_RWDS).empty(); t += 40) {
        server->advance(40);
        host.advance(40);
        if (!heldBingo.empty() && current() == TutorialStep::STEP_5_BINGO) {
            const Value claim = heldBingo.front();
            // Emptied before the claim is sent, so that a new claim held while this one is being
            // handled is not wiped out.
            heldBingo.clear();
            tap(core::SFSProConstants::AEVT_CHCk_BNGO, claim);
        }
    }
    ASSERT_FALSE(server->toClient(core::SFSProConstants::AEVT_GAME_RWDS).empty()) << "the round ended";
    const auto& started = service->startedSteps();
    std::string list;
    for (int id : started)
        list += std::to_string(id) + " ";
    // Stops the test here if the list is short, since the next check builds a range over its first
    // five entries.
    ASSERT_GE(started.size(), 6u) << list;
    // In order: room enter, buy card, number calling, collection screen and first daub.
    EXPECT_EQ(std::vector<int>(started.begin(), started.begin() + 5), (std::vector<int>{2, 3, 4, 9, 5})) << list;
    EXPECT_NE(std::find(started.begin(), started.end(), TutorialStep::STEP_4_BOOSTER_USE), started.end())
        << "the meter's booster: " << list;
    EXPECT_NE(std::find(started.begin(), started.end(), TutorialStep::STEP_3_FURTHER_DAUBS), started.end()) << list;
    // Gathered for the failure message below: calls, daubs, boosters, claims and rewards with
    // their times show why another step came after the bingo.
    std::string trace;
    for (const auto& m : server->client)
        if (m.code == core::SFSProConstants::AEVT_GM_INPROG || m.code == core::SFSProConstants::AEVT_DAUB_CELL ||
            m.code == core::SFSProConstants::AENT_APLY_BSTR || m.code == core::SFSProConstants::AEVT_CHCk_BNGO ||
            m.code == core::SFSProConstants::AEVT_GAME_RWDS)
            trace += std::to_string(static_cast<int>(m.time)) + " " + m.code + " " + platform::Json::stringify(m.data) +
                     "\n";
    EXPECT_EQ(started.back(), TutorialStep::STEP_5_BINGO) << "the bingo step comes last: " << list << "\n" << trace;
    EXPECT_EQ(std::count(started.begin(), started.end(), TutorialStep::STEP_5_BINGO), 1) << list;
    EXPECT_EQ(std::count(actions.begin(), actions.end(), TutorialEvent::ACTION_BINGO), 1);
    EXPECT_GE(std::count(actions.begin(), actions.end(), TutorialEvent::ACTION_DAUB), 5);
    // The round waits for each daub step: until the meter's booster cuts in, the next number
    // comes only once the step of the one before has ended on its own.
    ASSERT_GE(stepAtCall.size(), 5u);
    // Covers the second, third and fourth numbers, at indices 1 to 3. The first number has no daub
    // step before it to wait for.
    for (std::size_t call = 1; call < 4; ++call)
        EXPECT_EQ(stepAtCall[call], 0) << "call " << call + 1;
    const auto claims = server->toClient(core::SFSProConstants::AEVT_CHCk_BNGO);
    ASSERT_FALSE(claims.empty());
    // The first answer has to be a win, because tap() lets no claim out before the bingo step is
    // up.
    EXPECT_EQ(claims.front().data.get("bingo").toInt(), 1) << "the claim during the bingo step was a bingo";
    EXPECT_EQ(current(), 0) << "every step has ended";
}

}  // namespace
}  // namespace bingo

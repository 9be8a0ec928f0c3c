/*
 * Plays a round through OfflineSFSAppHost with real local stores, ends that run in the middle and
 * lets a second one resume it. Purchases and daubs are sent through the connector, which in
 * offline mode passes them over the event bus to the manager; the replies come back as bus events,
 * and the fixture records them. The two runs share the bus, the timer and the storage folder, but
 * have their own store, host and manager. Cards and history known to the second run must therefore
 * have come from the stored data.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSAppHost.h"

#include <gtest/gtest.h>

#include <memory>

#include "bingo/events/BingoUIEvent.h"
#include "bingo/offlinegameplay/sfs/OfflineBingoSFSManager.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSBusBinding.h"
#include "core/TestEnvironment.h"
#include "core/data/LocalSavedData.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/GameTimer.h"
#include "core/services/sfs/BingoSFSProConnector.h"
#include "core/services/sfs/SFSClassesMap.h"
#include "platform/storage/SharedObject.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/OfflineModes.h"
#include "support/OfflineTestHost.h"
#include "support/TempFolder.h"

namespace bingo {
namespace {

// The app's host with what the game layer tells of the classic room and a level-2 player.
class ClassicRoomHost : public OfflineSFSAppHost {
public:
    using OfflineSFSAppHost::OfflineSFSAppHost;
    std::string roomXmlId() const override { return "1"; }
    std::vector<OfflineSFSPattern> roomPatterns() const override { return test::classicPatterns(); }
    OfflineSFSPlayerInfo player() const override { return {"u5", "Player", "fb5", 250, 2, 4}; }
    bool tutorialSpecialRoomMode() const override { return false; }
    std::string botPictureFolder() const override { return "bots/"; }
    // Texts and tutorial hints have no screen to appear on here, so both hooks do nothing.
    void showFlyingText(const std::string&) override {}
    void runTutorialHints(const OfflineSFSBingoGame&) override {}
};

// One run of the app's offline part: the app store, the host, the manager on the bus.
struct AppRun {
    AppRun(const std::shared_ptr<platform::events::EventDispatcher>& bus, const std::shared_ptr<core::GameTimer>& timer,
           std::uint64_t seed)
        : store(std::make_shared<core::LocalSavedData>()) {
        // The name picks the stored data: the second run opens the same name and finds what the
        // first one left. It is opened before the host receives it.
        store->initialize("radudarove");
        host = std::make_unique<ClassicRoomHost>(bus, timer, store, nullptr, OfflineSFSRandom(seed));
        manager = std::make_unique<OfflineBingoSFSManager>(*host);
        manager->setModesDocument(test::offlineModes());
        // Made last, so that the manager already has its host and modes when the first message
        // arrives from the bus. The lambda holds its own reference to the timer and reads the time
        // anew on each call.
        binding = std::make_unique<OfflineSFSBusBinding>(bus, *manager, [timer] { return timer->clientTime(); });
    }
    // The order of these members matters. They are destroyed from the last to the first, so the
    // binding goes before the manager it serves, and the manager before its host.
    std::shared_ptr<core::LocalSavedData> store;
    std::unique_ptr<ClassicRoomHost> host;
    std::unique_ptr<OfflineBingoSFSManager> manager;
    std::unique_ptr<OfflineSFSBusBinding> binding;
};

// Holds what outlives a single app run: the storage folder, the environment, the connector, the
// timer and the list of events seen on the bus.
class OfflineSFSAppHostTest : public core::testing::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        // Has to come before a store is opened, or the data would be written outside the temporary
        // folder.
        platform::storage::SharedObject::setStorageFolder(folder.path());
        environment = coretest::TestEnvironment::install();
        // The timer step and the offline switch are set before the connector and the timer are
        // created. The 40 ms step matches the host.advance(40) calls of the test, one tick for
        // each.
        environment->set("base_timerDelay", 40);
        environment->set(core::BingoSFSProConnector::KEY_OFFLINE_MODE, platform::Value(true));
        core::SFSClassesMap().map(injector());
        connector = injector().getInstance<core::BingoSFSProConnector>();
        connector->init();
        injector().mapSingleton<core::GameTimer>();
        timer = injector().getInstance<core::GameTimer>();
        timer->startTimer();
        for (const char* type : {core::BingoSFSEvent::JOIN_GAME, core::BingoSFSEvent::NUMBER_DRAW,
                                 core::BingoSFSEvent::ACK_DAUB, core::BingoSFSEvent::GAME_SUMMARY}) {
            // Keeps the type next to the data, in order of arrival, so that one list serves all
            // four event types.
            context->eventDispatcher()->addEventListener(type, [this](platform::events::Event& e) {
                events.emplace_back(e.type(), static_cast<core::GameEvent&>(e).eventData()->data());
            });
        }
    }
    // Connector and timer are stopped while the environment is still installed, and the context of
    // the base fixture goes last.
    void TearDown() override {
        connector->cleanUp();
        timer->cleanUp();
        coretest::TestEnvironment::uninstall();
        ContextFixture::TearDown();
    }
    // Filters the record anew on each call, so a loop that polls it notices events that arrived
    // since the last tick.
    std::vector<platform::Value> seen(const char* type) const {
        std::vector<platform::Value> out;
        for (const auto& [t, data] : events) {
            if (t == type) out.push_back(data);
        }
        return out;
    }

    testsupport::TempFolder folder;
    std::shared_ptr<coretest::TestEnvironment> environment;
    std::shared_ptr<core::BingoSFSProConnector> connector;
    std::shared_ptr<core::GameTimer> timer;
    std::vector<std::pair<std::string, platform::Value>> events;
};

TEST_F(OfflineSFSAppHostTest, RoundSurvivesTheAppStoppingInItsLocalStores) {
    std::vector<int> called;
    int daubed = -1;
    {
        // The closing brace of this block is the moment the app stops: the run is destroyed, while
        // the fixture and the stored data remain.
        AppRun run(context->eventDispatcher(), timer, 41);
        platform::Value buy = platform::Value::object();
        buy.set("cards", 2);
        connector->sendExtMsg(core::SFSProConstants::AEVT_BUY_CARDS, buy);
        while (seen(core::BingoSFSEvent::NUMBER_DRAW).size() < 5) {
            // This host is the fixture's, which moves the virtual clock, and not the
            // ClassicRoomHost inside the run.
            host.advance(40);
        }
        // Daub the first called number that card 0 holds.
        const platform::Value card = seen(core::BingoSFSEvent::JOIN_GAME).at(0).get("cards").get("0");
        for (const auto& n : seen(core::BingoSFSEvent::NUMBER_DRAW)) {
            called.push_back(n.get("new_number").toInt());
        }
        // Searches by position, so the result is the lowest cell of card 0 whose number was
        // called, not the cell of the earliest call.
        for (std::size_t pos = 0; pos < card.get("card_nums").length() && daubed < 0; ++pos) {
            const int v = card.get("card_nums").at(pos).toInt();
            if (std::find(called.begin(), called.end(), v) != called.end()) {
                daubed = static_cast<int>(pos);
            }
        }
        // Five numbers could all miss card 0, and there would then be no cell to daub.
        ASSERT_GE(daubed, 0);
        {
            platform::Value p = platform::Value::object();
            p.set("cid", 0);
            p.set("pos", daubed);
            p.set("seq", 0);
            p.set("markWild", false);
            connector->sendExtMsg(core::SFSProConstants::AEVT_DAUB_CELL, p);
            // The daub is answered within the send; no tick is needed.
            EXPECT_EQ(seen(core::BingoSFSEvent::ACK_DAUB).size(), 1u);
        }
        // Lets the delayed writes reach the stores. One second is well short of the 4520 ms
        // between numbers, so the list of called numbers stays complete.
        host.advance(1000);
        // The app stops: nothing is cleaned up, the stores stay on disk.
    }
    // From here on seen() returns events of the second run alone.
    events.clear();

    AppRun again(context->eventDispatcher(), timer, 42);
    // Read from a newly opened store: the first run left its marker up because its round had not
    // ended.
    EXPECT_EQ(again.store->data().get("offlineSFSActiveGame").toString(), "1");
    // The end of the room entry arrives as an event on the bus, as in the running game, and sets
    // off the resume through the binding.
    dispatch(std::make_shared<core::GameEvent>(BingoUIEvent::ACTION_COMPLETE_ROOM_ENTER));
    const auto join = seen(core::BingoSFSEvent::JOIN_GAME);
    ASSERT_EQ(join.size(), 1u);
    std::vector<int> history;
    for (const auto& n : join[0].get("numbers_called").elements())
        history.push_back(n.toInt());
    EXPECT_EQ(history, called);
    {
        const platform::Value marks = join[0].get("cards").get("0").get("mark_seques");
        // One daub was made, so there is one mark, and it holds the position of the cell, not the
        // number on it.
        ASSERT_EQ(marks.length(), 1u);
        EXPECT_EQ(marks.at(0).toInt(), daubed);
    }
    host.advance(40);
    // The first tick after the resume calls a number at once, without waiting for a full gate.
    EXPECT_EQ(seen(core::BingoSFSEvent::NUMBER_DRAW).size(), 1u);

    // Played to its end, the round leaves nothing to resume.
    while (seen(core::BingoSFSEvent::GAME_SUMMARY).empty()) {
        host.advance(40);
    }
    host.advance(1000);
    // The marker is kept in the app store and the round in stores of its own, so both places are
    // checked.
    EXPECT_EQ(again.store->data().get("offlineSFSActiveGame").toString(), "0");
    core::LocalSavedData meta;
    meta.initialize("offlineGameMeta");
    EXPECT_TRUE(meta.data().keys().empty());
}

}  // namespace
}  // namespace bingo

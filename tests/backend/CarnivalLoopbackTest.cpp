// The carnival rooms played headless on the real screens against the loopback back end: the entry
// panel, the card bought with "Bingo.buyCard", taps on its cells, the progress saved, the claim
// judged by the back end and the summary showing what it paid; a game resumed after the app
// stopped without leaving; a refused buy, a room left during the count-down, a paid game that
// asks before it is left, and the booster's free cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backend/Backend.h"
#include "bingo/commands/store/CmdPlayerChangeStat.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/roomextensions/carnival/CarnivalBoosterModel.h"
#include "bingo/roomextensions/carnival/generic/CarnivalCardView.h"
#include "bingo/roomextensions/carnival/generic/CarnivalGameScreenView.h"
#include "bingo/roomextensions/carnival/generic/CarnivalRoomModel.h"
#include "bingo/roomextensions/carnival/generic/CompBooster.h"
#include "bingo/roomextensions/carnival/generic/CompDaubsCounter.h"
#include "bingo/roomextensions/carnival/generic/CompHomeCollBtn.h"
#include "bingo/roomextensions/carnival/generic/CompRewards.h"
#include "bingo/roomextensions/carnival/generic/EnterToCarnival.h"
#include "bingo/roomextensions/carnival/rm_10/SplRoom10CardView.h"
#include "bingo/roomextensions/carnival/rm_10/SplRoom10CellView.h"
#include "bingo/roomextensions/carnival/rm_10/SplRoom10Collection.h"
#include "bingo/roomextensions/carnival/rm_10/SplRoom10RoomModel.h"
#include "bingo/roomextensions/carnival/rm_12/SplRoom12CardView.h"
#include "bingo/roomextensions/carnival/rm_12/SplRoom12RoomModel.h"
#include "bingo/root/UILayoutPC.h"
#include "bingo/support/ModelKeys.h"
#include "bingo/support/RoomFixture.h"
#include "bingo/support/RoomSettingsCheck.h"
#include "bingo/view/anim/MediatorsListAnims.h"
#include "core/TestEnvironment.h"
#include "core/commands/amf/AMFServerCallMakeCommand.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/services/GameTimer.h"
#include "core/services/amf/AMFBatchCaller.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/net/remoting/NetConnection.h"
#include "platform/render/FrameRenderer.h"
#include "platform/value/Json.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/GatewayTransport.h"
#include "support/TempFolder.h"

namespace bingo::testing {

// A duck-hunt room that leaves its marks to the carnival room's save timer, as a carnival room
// without a save of its own does (the built rooms save each mark at once).
class TimerSavedRoomModel : public SplRoom10RoomModel {
protected:
    void markRecorded() override {}
};

}  // namespace bingo::testing

// The registered name sits in the same package as the duck-hunt room's own classes, so a room
// config that names `TimerSavedRoomModel` finds it there. `TimerSavedCarnivalTest` writes such a
// config.
BINGO_REGISTER_CLASS(bingo::testing::TimerSavedRoomModel,
                     "com.torvik.bingo.roomextensions.carnival.rm_10::TimerSavedRoomModel")

namespace bingo::testing {
namespace {

using platform::Value;
using namespace platform::display;

// The carnival rooms as the shipped settings have them, with the files taken from the source tree.
const char* kCarnivalSettings = R"(<settings>
  <json>
    <room_json path="rooms,room" elem_type="parent" elem_is_single="0" json_fields="">
      <cinfos elem_type="parent" elem_is_single="1" json_fields="">
        <cinfo elem_type="leaf" elem_is_single="0" json_fields="itm_map,itm_info,level_info"/>
      </cinfos>
    </room_json>
  </json>
  <rooms>
    <room id="10" name="Duck Hunt" name_id="1010" config="cfg_rm_10" how_to_play="292" rm_voice_id="voice_test">
      <sfs_infs><sfs_inf id="1" sfs_id="room_10_carnival" no_cols="5" no_rows="5" xp="1"/></sfs_infs>
      <patterns><pattern id="1" col_id="0" pat_id="1"/></patterns>
    </room>
    <room id="12" name="Merry-Go-Round" name_id="1012" config="cfg_rm_12" how_to_play="296">
      <sfs_infs><sfs_inf id="1" sfs_id="room_12_carnival" no_cols="5" no_rows="5" xp="1"/></sfs_infs>
      <patterns><pattern id="1" col_id="0" pat_id="1"/></patterns>
    </room>
    <room id="26" name="Carnival Balloons" name_id="1026" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_26_card4"/></sfs_infs>
      <cinfos>
        <cinfo id="1" mast_level="3" itm_map='{"1":"itm_1"}' itm_info='{"1":1}'
               level_info='{"1":{"rwd_info":{"1":0},"man_itm":1,"itm_cnt":3},"2":{"rwd_info":{"1":0},"man_itm":1,"itm_cnt":6},"3":{"rwd_info":{"1":0},"man_itm":1,"itm_cnt":10}}'/>
      </cinfos>
    </room>
  </rooms>
  <patterns><pattern id="1" patterns="0,1,2,3,4"/></patterns>
  <assets>
    <asset id="22" res_url="{src}/assets/art/room.json" type="art"/>
    <asset id="23" res_url="{src}/assets/art/room_buycard.json" type="art"/>
    <asset id="voice_test" res_url="voices/test" type="voice"/>
    <asset id="cfg_rm_10" res_url="{src}/assets/rooms/rm_10.json" type="json"/>
    <asset id="286" res_url="{src}/assets/art/carnival.json" type="art"/>
    <asset id="76" res_url="{src}/assets/art/collection_complete.json" className="AnimCollectionComplete" type="art"/>
    <asset id="291" res_url="{src}/assets/art/rm_10.json" type="art"/>
    <asset id="cfg_rm_12" res_url="{src}/assets/rooms/rm_12.json" type="json"/>
    <asset id="295" res_url="{src}/assets/art/rm_12.json" type="art"/>
  </assets>
  <rewards><reward id="1" name_id="10"/></rewards>
</settings>)";

// Joins the real client screens to a back end in the same process. The host's clock drives both,
// so a test sees what the player is shown (`player`) and what is stored (`server`) and can compare
// the two at any moment.
class CarnivalLoopbackTest : public RoomFixture {
protected:
    // The order counts: settings and texts are mapped before anything asks for them, the back end
    // and its player exist before the boot values are signed, and the commands and the timer are
    // in place before the app starts.
    void SetUp() override {
        RoomFixture::SetUp();
        // Each frame of the host ticks the stage, so animations move only when a test advances the
        // host.
        host.setFrameRate(stage->frameRate());
        host.addFrameListener([this] { stage->tickFrame(); });
        UILayoutPC::init();
        core::AssetClassesLoaderCommand::linkageSuffix = "";
        environment = coretest::TestEnvironment::install();
        environment->set("base_timerDelay", 40);
        environment->set("isAIRBuild", true);

        // The game's own texts, as the screens show them.
        std::ifstream file(std::string(BINGO_SOURCE_DIR) + "/assets/locale/en.xml");
        auto texts = std::make_shared<core::LocaleXML>();
        texts->initialize(*platform::xml::XmlDocument::parse(
            std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()}));
        // The fixture has already mapped a text object, so that mapping is taken away before the
        // one holding the real texts goes in.
        injector().unmap<core::LocaleXML>();
        injector().mapValue(texts);
        std::string xml = settingsText();
        // Each "{src}" (5 characters) becomes the path of the source tree. The search goes on from
        // the place just replaced and ends when none is left.
        for (auto at = xml.find("{src}"); at != std::string::npos; at = xml.find("{src}", at))
            xml.replace(at, 5, BINGO_SOURCE_DIR);
        settings = std::make_shared<BingoSettingsXML>();
        settings->initialize(*platform::xml::XmlDocument::parse(xml), "");
        // The settings are asked for both by their own type and by their base type. Both mappings
        // are replaced with the same object, so no part of the client keeps reading the fixture's
        // settings.
        injector().unmap<BingoSettingsXML>();
        injector().unmap<core::GameSettingsXMLBase>();
        injector().mapValue(settings);
        injector().mapValue<core::GameSettingsXMLBase>(settings);

        backend::BackendOptions options;
        // The database lives in memory, so every test begins with a back end that knows no player.
        options.db = ":memory:";
        options.secret = "carnival-loopback";
        // `dataDir()` and `settingsText()` are virtual, and by the time `SetUp` runs the object is
        // complete, so a derived fixture's version is the one used.
        options.dataDir = dataDir();
        server = std::make_unique<backend::Backend>(options);
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
        auto stored = server->players().login("guest:carnival", "carnival", "2026-12-30 09:00:00");
        ASSERT_TRUE(stored);
        id = stored->id;
        // The boot values carry the player's id and the server's own signature for it, the same
        // pair that `userGet` sends.
        Value boot = Value::object();
        boot.set("user_id", std::to_string(id));
        boot.set("user_sig", server->signer().sign(std::to_string(id)));
        injector().getInstance<core::AppParams>()->init(key, boot);
        // With these commands mapped, a remote call and a change of the player's figures run
        // through the client's real code and not through a stub.
        context->commandMap()->mapEvent(core::AMFServerCallEvent::MAKE,
                                        platform::mvc::ClassRef::of<core::AMFServerCallMakeCommand>());
        context->commandMap()->mapEvent(PlayerStatChangeEvent::SET_VALUES,
                                        platform::mvc::ClassRef::of<CmdPlayerChangeStat>(),
                                        platform::mvc::ClassRef::of<PlayerStatChangeEvent>());
        injector().mapSingleton<core::GameTimer>();
        timer = injector().getInstance<core::GameTimer>();
        timer->startTimer();
        startApp();

        auto bus = context->eventDispatcher();
        // Notes the name of every remote call as it is asked for, whether or not it is answered.
        // The listeners go on after `startApp`, so the lists hold nothing from that first start.
        bus->addEventListener(core::AMFServerCallEvent::MAKE, [this](platform::events::Event& e) {
            if (auto* call = dynamic_cast<core::AMFServerCallEvent*>(&e)) calls.push_back(call->meta()->api());
        });
        bus->addEventListener(core::SFSSendCommandEvent::SEND, [this](platform::events::Event& e) {
            if (auto* send = dynamic_cast<core::SFSSendCommandEvent*>(&e)) sent.push_back(send->command());
        });
        // The claim's celebration has its mediator, as the application maps it.
        for (const auto& pair : MediatorsListAnims().getList())
            context->mediatorMap()->mapView(pair.viewClass, pair.mediatorClass);
        // The game server's answer to the room join: the carnival plays no rounds there.
        bus->addEventListener(core::SmartFoxConnectorEvent::ENTER_ROOM, [this](platform::events::Event&) {
            host.defer([this] { reply(core::BingoSFSEvent::ACK_ROOM_JOIN, R"({"state": 0})"); });
        });
    }
    // The room goes first, while the services it uses still exist. The default transport is
    // cleared before the server stops, because it leads to that server's gateway. `caller` and
    // `timer` are still null when `SetUp` ended early, hence the checks.
    void TearDown() override {
        RoomFixture::TearDown();
        if (caller) caller->cleanUp();
        if (timer) timer->cleanUp();
        platform::net::NetConnection::setDefaultTransport(nullptr);
        server->stop();
        coretest::TestEnvironment::uninstall();
    }

    // A start of the app: a fresh remote-call channel and the player as "User.get" answers.
    void startApp() {
        // The server and its database are left alone, so a second call in the middle of a test
        // acts as a restart of the app for the same stored player. The new transport also starts
        // without the `hold` a test may have set on the old one.
        transport = std::make_shared<bingotest::GatewayTransport>(server->gateway(), host);
        platform::net::NetConnection::setDefaultTransport(transport);
        // The old caller is cleaned up and its mapping renewed; without that the injector would
        // hand out the same singleton again.
        if (caller) caller->cleanUp();
        injector().unmap<core::AMFBatchCaller>();
        injector().mapSingleton<core::AMFBatchCaller>();
        caller = injector().getInstance<core::AMFBatchCaller>();
        caller->initialize("http://127.0.0.1/gateway");
        // Loads the player from what the back end holds now. Tests that change the store directly
        // call `startApp` afterwards so that the client knows of it.
        player->initData(key, userGet());
    }
    // Asks the gateway directly, past the transport and the event bus, so the answer is there at
    // once and the call does not appear in `calls`.
    Value userGet() {
        Value meta = Value::object();
        meta.set("user_id", std::to_string(id));
        meta.set("user_sig", server->signer().sign(std::to_string(id)));
        Value env = Value::object();
        env.set("meta", meta);
        // A batch of one request, which is itself an array that starts with the name of the call;
        // its answer is therefore the first in "response".
        env.set("requests", Value::array({Value::array({Value("User.get")})}));
        server->gateway().sessionStarted(std::to_string(id));
        return server->gateway().process(env).get("response").at(0);
    }
    // The client's settings, "{src}" for the source tree.
    virtual std::string settingsText() const { return kCarnivalSettings; }
    // The back end's data folder: its settings name each carnival room's rewards.
    virtual std::string dataDir() const { return std::string(BINGO_SOURCE_DIR) + "/assets"; }
    // What the back end has stored. `player->chips()` is the client's counter, which may run ahead
    // of it, so the tests check the two separately.
    std::int64_t storedChips() { return server->players().find(id)->chips; }

    std::shared_ptr<CarnivalRoomModel> carnival() { return std::dynamic_pointer_cast<CarnivalRoomModel>(roomModel()); }
    // Null until a carnival screen is up. The pointer owns nothing and is valid only while the
    // room view stands, so the tests ask again after a change of room.
    CarnivalGameScreenView* screen() {
        auto view = roomView();
        return view ? dynamic_cast<CarnivalGameScreenView*>(view->gameScreenView().get()) : nullptr;
    }
    // Null before a card has arrived, once it has been removed, and in a room whose card is of
    // another type. The waiting conditions rely on this.
    std::shared_ptr<SplRoom10CardView> duckCard() {
        auto* game = screen();
        return game ? std::dynamic_pointer_cast<SplRoom10CardView>(game->getCard(0)) : nullptr;
    }
    // The button must be on the stage and not merely exist, because `tap` takes its position from
    // the stage.
    bool panelReady() {
        auto* game = screen();
        auto panel = game ? game->entryPanel() : nullptr;
        return panel && panel->playButton() && panel->playButton()->stage();
    }
    // The card on the stage, the entry panel gone from over it.
    bool cardReady() { return duckCard() && duckCard()->stage() && !screen()->entryPanel(); }
    // Advances the client in steps of 40 ms until the condition holds, for at most 4000 steps or
    // 160 seconds of client time. A condition that is never true makes it a plain wait: 60 steps
    // let 2.4 seconds pass.
    bool pump(const std::function<bool()>& done, int steps = 4000) {
        for (int i = 0; i < steps && !done(); ++i) {
            host.advance(40);
            http.poll();
        }
        return done();
    }
    // Presses and releases at the centre of the target's box in stage coordinates. The stage
    // decides what is hit there, so a covered or disabled target does not react, just as for a
    // player.
    void tap(const DisplayObject& target) {
        auto box = target.getBounds(stage.get());
        const double x = box.x + box.width / 2, y = box.y + box.height / 2;
        stage->handleMouseDown(x, y);
        stage->handleMouseUp(x, y);
    }
    std::size_t callCount(const std::string& api) const {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), api));
    }
    // The targets the back end dealt for the duck card (1 for a target), read from its own
    // record: the test aims where the player cannot see.
    std::vector<int> dealtTargets() {
        // Stays all zeros when the player has no game stored in room 10. `targets` is then empty,
        // which the size checks of the tests catch before a cell is used.
        std::vector<int> out(25, 0);
        // The lock is held until the function returns. `row` is declared after it and so is
        // finished with before the lock is released.
        auto unit = server->database().lock();
        backend::Database::Statement row(server->database(),
                                         "SELECT secret FROM carnival_games WHERE player_id = ?1 AND room_id = '10'");
        row.bind(1, id);
        if (!row.step()) return out;
        const Value targets = platform::Json::parseOr(row.text(0), Value::object()).get("targets");
        // Bounded by both lengths, so a shorter stored list leaves the remaining cells at 0.
        for (std::size_t i = 0; i < out.size() && i < targets.length(); ++i)
            out[i] = targets.at(i).toInt();
        return out;
    }
    // The card's cells: the first target of each column, and the plain cells.
    std::vector<std::shared_ptr<SplRoom10CellView>> targets(bool onePerColumn) {
        // The record lists the cells column by column, so column 2, row 3 is entry 2 * 5 + 3 = 13.
        // Without `onePerColumn` every target is returned, in that same order.
        std::vector<std::shared_ptr<SplRoom10CellView>> out;
        auto card = duckCard();
        const auto dealt = dealtTargets();
        for (int c = 0; card && c < 5; ++c)
            for (int r = 0; r < 5; ++r) {
                auto cell = std::dynamic_pointer_cast<SplRoom10CellView>(card->getCellByIndex(c, r));
                if (cell && dealt[static_cast<std::size_t>(c * 5 + r)] == 1) {
                    out.push_back(cell);
                    // Leaves only the loop over the rows; the next column still gives its first
                    // target.
                    if (onePerColumn) break;
                }
            }
        return out;
    }
    // Goes by what was dealt and not by what has been marked, so a plain cell stays in the list
    // after it is daubed. Callers that need an open cell check its state.
    std::vector<std::shared_ptr<CellView>> plainCells() {
        std::vector<std::shared_ptr<CellView>> out;
        auto card = duckCard();
        const auto dealt = dealtTargets();
        for (int c = 0; card && c < 5; ++c)
            for (int r = 0; r < 5; ++r) {
                auto cell = std::dynamic_pointer_cast<SplRoom10CellView>(card->getCellByIndex(c, r));
                if (cell && dealt[static_cast<std::size_t>(c * 5 + r)] == 0) out.push_back(cell);
            }
        return out;
    }
    // An empty string stands for a missing card, panel or field, so a comparison with an expected
    // figure fails and does not crash.
    std::string summaryText(const std::string& name) {
        auto card = duckCard();
        auto panel = card ? std::dynamic_pointer_cast<DisplayObjectContainer>(card->summaryPanel()) : nullptr;
        auto field = panel ? std::dynamic_pointer_cast<TextField>(panel->getChildByName(name)) : nullptr;
        return field ? field->text() : std::string();
    }
    // The room's fairground behind the screen, and the stage drawn into the build folder
    // (docs/screens/ holds copies).
    void addBackground(const std::string& file, const std::string& cls) {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/art/" + file + ".json");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto library = platform::art::ArtLibraryReader::read(text, &error);
        ASSERT_TRUE(library) << error;
        // `space` belongs to the fixture and keeps the library defined after this function
        // returns, while the picture made from it stays on the stage.
        space.define(library);
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(space.getDefinition(cls + "_2x")->create());
        ASSERT_TRUE(art);
        auto bg = art->getChildByName("bg");
        // The "_2x" art is drawn at double size, so half scale brings it to the size of the stage.
        bg->setScaleX(0.5);
        bg->setScaleY(0.5);
        // Index 0 is the bottom of the stage, so the screen already there stays in front.
        stage->addChildAt(bg, 0);
    }
    // Renders the stage as it stands and checks only that the file was written. The picture itself
    // is not compared with anything.
    void shoot(const std::string& file) {
        platform::render::FrameRenderer renderer(1024, 768);
        renderer.renderFrame(*stage, nullptr, true);
        EXPECT_TRUE(renderer.savePng(std::string(BINGO_BINARY_DIR) + "/" + file));
    }
    std::shared_ptr<SplRoom12CardView> horseCard() {
        auto* game = screen();
        return game ? std::dynamic_pointer_cast<SplRoom12CardView>(game->getCard(0)) : nullptr;
    }
    // Goes from the open entry panel to a card that can be tapped. `ready` adds a condition of the
    // caller's own to the wait for the card.
    void play(const std::function<bool()>& ready = nullptr) {
        ASSERT_TRUE(pump([&] { return panelReady(); })) << "the entry panel opens";
        tap(*screen()->entryPanel()->playButton());
        ASSERT_TRUE(pump([&] { return cardReady() && (!ready || ready()); })) << "the card arrives";
    }

    // The popup the last request asked for, opened as the popup queue opens one: its mediator
    // comes with the stage and fills it.
    std::shared_ptr<SplRoom10Collection> openBalloons() {
        // Takes the newest request, so it must be called right after the action that asks for the
        // popup. It gives null when there was no request or it was for another popup.
        auto request = popups.empty() ? nullptr : popups.back();
        auto popup = request ? std::dynamic_pointer_cast<SplRoom10Collection>(request->popupClass()) : nullptr;
        if (!popup) return nullptr;
        // The data goes in before the popup reaches the stage, because arriving there brings in
        // the mediator that reads it.
        popup->setVO(ModelKeys::vo(), request->vo);
        root->addChild(popup);
        // The text field appears only once the mediator has filled the popup; 50 steps give it two
        // seconds.
        if (!pump([&] { return find(*popup, "collectedTxt") != nullptr; }, 50)) return nullptr;
        // The queue shows the popup's art once it is on top.
        find(*popup, "collectedTxt")->parent()->setVisible(true);
        return popup;
    }
    // Searches depth first and returns the first match, a child before its own contents. Where a
    // name occurs twice, as "creditstxt" does, start from the inner container to get the inner
    // one.
    static DisplayObjectPtr find(const DisplayObjectContainer& in, const std::string& name) {
        for (std::size_t i = 0; i < in.numChildren(); ++i) {
            auto child = in.getChildAt(i);
            if (child && child->name() == name) return child;
            if (auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(child))
                if (auto found = find(*box, name)) return found;
        }
        return nullptr;
    }
    static std::string popupText(const DisplayObjectContainer& in, const std::string& name) {
        auto field = std::dynamic_pointer_cast<TextField>(find(in, name));
        // A missing field reads "(none)", which keeps it apart from a field that is there but
        // empty.
        return field ? field->text() : "(none)";
    }
    // The back end's own balloon pot.
    std::string serverPot() {
        // Returned as the stored text, so an emptied pot reads "0" and a player without a record
        // for room 26 gives "(none)".
        const Value records = server->collections().records(id);
        for (const auto& record : records.elements())
            if (record.get("room_id").toString() == "26") return record.get("extra_data").toString();
        return "(none)";
    }

    std::shared_ptr<coretest::TestEnvironment> environment;
    std::unique_ptr<backend::Backend> server;
    std::shared_ptr<bingotest::GatewayTransport> transport;
    std::shared_ptr<core::AMFBatchCaller> caller;
    std::shared_ptr<core::GameTimer> timer;
    std::int64_t id = 0;
    std::vector<std::string> calls;
    std::vector<std::string> sent;
    platform::art::ClassSpace space;
};

TEST_F(CarnivalLoopbackTest, ADuckHuntGameRunsFromTheEntryPanelToTheSummaryTheBackEndPaid) {
    const std::int64_t before = storedChips();
    enter("room_10_carnival");
    // On a failure the lines gathered by the fixture are printed, which tell how far the room got.
    ASSERT_TRUE(pump([&] { return panelReady(); })) << ::testing::PrintToString(lines);
    auto model = carnival();
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->isPlaying()) << "nothing is paid at the entry panel";
    auto rewards =
        std::dynamic_pointer_cast<CompRewards>(screen()->getComponent(CarnivalGameScreenView::COMP_CRNVL_REWARDS));
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->rowText(1, "Daub_Rew_"), "10");
    EXPECT_EQ(rewards->rowText(1, "Credits_Rew_"), "1500");
    auto panel = screen()->entryPanel();
    EXPECT_EQ(panel->labelOf(0), "Play for 100");
    EXPECT_EQ(panel->labelOf(2), "Play for 500");

    tap(*panel->playButton());
    EXPECT_TRUE(model->isPlaying()) << "leaving a paid game asks first";
    // Only the client's counter is checked here, since the purchase has not reached the back end
    // yet; the stored chips are compared once the card has come.
    EXPECT_EQ(player->chips(), before - 100) << "the counter shows the price at once";
    ASSERT_TRUE(pump([&] { return cardReady(); })) << "the card comes and the panel goes";
    EXPECT_EQ(storedChips(), before - 100) << "the back end charged the card";
    for (const char* voice : {"3", "2", "ready", "go"})
        EXPECT_NE(std::find(voices.begin(), voices.end(), voice), voices.end()) << voice;

    // The card tells no target: every cell waits for the back end's word on its mark.
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) {
            auto cell = std::dynamic_pointer_cast<SplRoom10CellView>(duckCard()->getCellByIndex(c, r));
            ASSERT_TRUE(cell);
            EXPECT_FALSE(cell->revealed());
        }
    // One target a column: four ducks shot with four plain daubs claims the bingo by itself.
    auto shots = targets(true);
    ASSERT_GE(shots.size(), 4u);
    // Each tap is followed by a single 40 ms step, so the daubs do not wait for one another's
    // answers.
    for (std::size_t i = 0; i < 4; ++i) {
        tap(*shots[i]);
        host.advance(40);
    }
    // Counts requests made, not answers received, which is why it holds before the ducks have been
    // shot.
    EXPECT_EQ(callCount("Bingo.update"), 4u) << "each daub is saved at once";
    // The counter gives the ducks still to shoot. It starts at 4 and falls with each confirmed
    // hit, so 0 means that all four answers are in.
    ASSERT_TRUE(pump([&] { return duckCard()->counterValue() == 0; })) << "the answers shoot the ducks";
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(shots[i]->revealed() && shots[i]->isTarget()) << i;
    auto counter = std::dynamic_pointer_cast<CompDaubsCounter>(
        screen()->getComponent(CarnivalGameScreenView::COMP_CRNVL_DAUBS_COUNTER));
    EXPECT_EQ(counter->text(), "4/24");
    ASSERT_TRUE(pump([&] { return duckCard()->summaryShown(); })) << "the summary counts up";
    EXPECT_EQ(callCount("Bingo.validate"), 1u);
    EXPECT_EQ(summaryText("chipsCount"), "1500") << "four daubs are within the 10 threshold";
    EXPECT_EQ(summaryText("xpCount"), "4");
    EXPECT_EQ(summaryText("BalloonCount"), "1");
    EXPECT_FALSE(model->isPlaying());
    // The price of 100 and the reward of 1500 leave the player 1400 chips up, in the store and on
    // the client's counter alike.
    EXPECT_EQ(storedChips(), before - 100 + 1500);
    EXPECT_EQ(player->chips(), before - 100 + 1500) << "the client shows what the back end paid";
    EXPECT_NE(std::find(sent.begin(), sent.end(), core::SFSProConstants::AEVT_DUMMY_PINGS), sent.end())
        << "the game-server link is kept alive";

    // Only the continue button answers on the finished card.
    auto continueBtn =
        std::dynamic_pointer_cast<DisplayObjectContainer>(duckCard()->summaryPanel())->getChildByName("continueBtn");
    EXPECT_FALSE(plainCells().front()->mouseEnabled());
    tap(*plainCells().front());
    EXPECT_EQ(model->daubActualLength(), 4) << "a tap on the finished card is no daub";
    // Counted just before the tap, because the trail may hold earlier requests; the check is for
    // exactly one more.
    const std::size_t collections = trailCount(BingoUIEvent::SHOW_POPUP_COLLECTION);
    tap(*continueBtn);
    EXPECT_EQ(trailCount(BingoUIEvent::SHOW_POPUP_COLLECTION), collections + 1) << "the balloon collection opens";
    ASSERT_TRUE(pump([&] { return panelReady(); })) << "and the next game's panel";
    EXPECT_FALSE(duckCard());
}

// The shipped settings with Duck Hunt's best reward at the lowest price paid in coins.
class CarnivalCoinsRewardTest : public CarnivalLoopbackTest {
protected:
    // Writes a copy of the shipped setup into the test's own folder and hands that folder to the
    // back end, so the files in the source tree are never changed.
    std::string dataDir() const override {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/settings/game_setup.xml");
        std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string chips = R"("win_data":{"100":{"10":{"1":1500})";
        const auto at = xml.find(chips);
        // The function has to return a path, so a missing text is reported by an expectation that
        // lets it go on. The replacement is skipped in that case, as it would need a valid
        // position.
        EXPECT_NE(at, std::string::npos) << "Duck Hunt's rewards";
        // In a reward, key "1" pays chips and "2" coins: the 1500 chips for a game of at most 10
        // daubs at the price of 100 become 40 coins.
        if (at != std::string::npos) xml.replace(at, chips.size(), R"("win_data":{"100":{"10":{"2":40})");
        // The folder must exist first, since opening the output file does not create it.
        std::filesystem::create_directories(folder.path() / "settings");
        std::ofstream(folder.path() / "settings" / "game_setup.xml") << xml;
        return folder.path().string();
    }
    testsupport::TempFolder folder;
};

// A reward of coins is paid and credited as coins: the summary's chips show none of it.
TEST_F(CarnivalCoinsRewardTest, ACoinsRewardIsCreditedAsCoinsNotChips) {
    const std::int64_t chips = storedChips();
    const std::int64_t coins = server->players().find(id)->coins;
    // The client's coins are read separately from the stored ones, so each side is checked by its
    // own change of 40 and need not have started equal to the other.
    const std::int64_t shownCoins = player->coins();
    enter("room_10_carnival");
    play();
    auto shots = targets(true);
    ASSERT_GE(shots.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        tap(*shots[i]);
    ASSERT_TRUE(pump([&] { return duckCard()->summaryShown(); }));
    EXPECT_EQ(summaryText("chipsCount"), "0");
    EXPECT_EQ(summaryText("BalloonCount"), "1");
    // Only the price is gone. Had the reward been paid as chips as well, the difference would not
    // be exactly 100.
    EXPECT_EQ(storedChips(), chips - 100);
    EXPECT_EQ(server->players().find(id)->coins, coins + 40) << "the back end paid coins";
    EXPECT_EQ(player->chips(), chips - 100) << "no chips are shown that were not paid";
    EXPECT_EQ(player->coins(), shownCoins + 40) << "the coins the back end paid";
}

TEST_F(CarnivalLoopbackTest, ASavedGameIsResumedAfterTheAppStoppedInIt) {
    enter("room_10_carnival");
    play();
    auto shots = targets(true);
    ASSERT_GE(shots.size(), 4u);
    auto plain = plainCells();
    // Two targets and one plain cell are marked, so three marks are saved but only two ducks fall:
    // the counter goes from 4 to 2.
    tap(*shots[0]);
    tap(*plain[0]);
    tap(*shots[1]);
    // Both conditions are needed: no mark may still await its answer, and no request may still sit
    // in the transport, or the saved game might lack one.
    ASSERT_TRUE(pump([&] { return duckCard()->pendingMarks() == 0 && transport->heldCount() == 0; }))
        << "each mark is saved and answered";
    EXPECT_EQ(duckCard()->counterValue(), 2);
    pump([&] { return false; }, 60);
    // The numbers are copied out now, because the card they are read from goes away with the room.
    std::vector<int> numbers;
    for (const auto& column : roomModel()->cards().front()->cells())
        for (const auto& cell : column)
            numbers.push_back(cell->value());

    // The app stops: the room's discard never reaches the back end.
    transport->hold = true;
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::CLEAN_ROOM));
    pump([&] { return !roomModel(); }, 200);
    startApp();
    // The purchase of the first run is dropped from the list, so a count of 0 further down means
    // that the resumed game bought no card.
    calls.clear();
    enter("room_10_carnival");
    ASSERT_TRUE(pump([&] { return duckCard() && duckCard()->stage(); })) << "the saved game comes back";
    host.advance(200);
    EXPECT_FALSE(screen()->entryPanel()) << "no entry panel for a resumed game";
    EXPECT_EQ(callCount("Bingo.buyCard"), 0u);
    std::vector<int> resumed;
    for (const auto& column : roomModel()->cards().front()->cells())
        for (const auto& cell : column)
            resumed.push_back(cell->value());
    EXPECT_EQ(resumed, numbers);
    auto model = carnival();
    EXPECT_EQ(model->daubActualLength(), 3);
    EXPECT_EQ(duckCard()->counterValue(), 2) << "the replayed targets shot their ducks";
    // `shots` and `plain` still hold cells of the old card, which serve only for their ids. The
    // state is read from the cell with the same id on the new card.
    for (int cellId : {shots[0]->id(), plain[0]->id(), shots[1]->id()})
        EXPECT_EQ(duckCard()->getCellByPos(cellId)->daubState(), CellView::DAUB_TYPE_CALLED);
    EXPECT_TRUE(model->isPlaying());

    // The two targets that were still open finish the game: 3 saved daubs and 2 new ones make 5,
    // within the limit of 10 for the full reward.
    for (std::size_t i = 2; i < 4; ++i)
        tap(*duckCard()->getCellByPos(shots[i]->id()));
    ASSERT_TRUE(pump([&] { return duckCard()->summaryShown(); }));
    EXPECT_EQ(summaryText("chipsCount"), "1500") << "five daubs, the back end's judgement of the resumed game";
}

// Each duck-hunt daub is saved at once: the back end answers whether it hit, so the timer that
// saves other changes at most once in four seconds does not hold it back.
TEST_F(CarnivalLoopbackTest, EachDuckHuntDaubIsSavedAtOnce) {
    enter("room_10_carnival");
    play();
    auto shots = targets(true);
    ASSERT_GE(shots.size(), 3u);
    tap(*shots[0]);
    ASSERT_TRUE(pump([&] { return callCount("Bingo.update") > 0; })) << "the first change is saved";
    // Taken as soon as the first save is seen, so the difference below is the time the second save
    // took, in client milliseconds.
    const auto saved = host.now();
    const std::size_t saves = callCount("Bingo.update");
    tap(*shots[1]);
    ASSERT_TRUE(pump([&] { return callCount("Bingo.update") > saves; }));
    EXPECT_LT(host.now() - saved, 4000) << "the second daub waits for no timer";
}

TEST_F(CarnivalLoopbackTest, ABuyTheBackEndRefusesGivesThePriceBackAndReopensThePanel) {
    // The client's counter shows more chips than the back end holds.
    backend::PlayerStore::Delta spend;
    // Takes away all but 50 chips in the store only. No `startApp` follows, so the client's
    // counter keeps the old, higher figure and lets the player try to buy.
    spend.chips = -(storedChips() - 50);
    ASSERT_TRUE(server->players().addProgress(id, spend));
    const int shown = player->chips();
    ASSERT_GE(shown, 100);
    enter("room_10_carnival");
    ASSERT_TRUE(pump([&] { return panelReady(); }));
    tap(*screen()->entryPanel()->playButton());
    // The price comes off the counter at the tap, before the back end has judged the purchase, and
    // must return in full once it refuses.
    EXPECT_EQ(player->chips(), shown - 100);
    ASSERT_TRUE(pump([&] { return player->chips() == shown; })) << "the price is given back";
    EXPECT_EQ(callCount("Bingo.buyCard"), 1u);
    // 1.6 seconds for the panel to come back and settle before it is checked.
    pump([&] { return false; }, 40);
    EXPECT_TRUE(panelReady()) << "the refused buy opens the panel again";
    EXPECT_TRUE(screen()->entryPanel()->playButton()->mouseEnabled());
    EXPECT_FALSE(duckCard());
    EXPECT_FALSE(carnival()->isPlaying());
    EXPECT_EQ(storedChips(), 50);
}

TEST_F(CarnivalLoopbackTest, LeavingDuringTheCountDownBuysNoCardAfterTheDiscard) {
    const std::int64_t before = storedChips();
    enter("room_10_carnival");
    ASSERT_TRUE(pump([&] { return panelReady(); }));
    tap(*screen()->entryPanel()->playButton());
    // One second after the tap the count-down is still running and the card has not been asked
    // for.
    host.advance(1000);
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::CLEAN_ROOM));
    // Another eight seconds go by after the room was closed, so that a purchase still waiting on a
    // timer would show up in the count.
    pump([&] { return false; }, 200);
    ASSERT_EQ(callCount("Bingo.discard"), 1u);
    EXPECT_EQ(callCount("Bingo.buyCard"), 0u) << "the delayed buy ended with the room";
    EXPECT_EQ(storedChips(), before) << "no card was charged";
}

// A tap on the ready free cell marks a cell still open and spends a booster; once every cell is
// marked it has nowhere to go, and the booster stays ready and unspent.
TEST_F(CarnivalLoopbackTest, TheFreeCellMarksAnOpenCellAndStaysReadyWhenNoneIsLeft) {
    enter("room_10_carnival");
    play();
    // The raw pointer belongs to the room model and is valid only while this room is open, which
    // here is the whole test.
    auto* booster = dynamic_cast<CarnivalBoosterModel*>(carnival()->powerup().get());
    auto meter =
        std::dynamic_pointer_cast<CompBooster>(screen()->getComponent(CarnivalGameScreenView::COMP_CRNVL_BOOSTER));
    ASSERT_TRUE(booster && meter);
    ASSERT_GT(player->boosters(), 0);
    // Gives the ids of the unmarked cells as a sorted set, the order that `std::includes` needs
    // for the comparison of before and after.
    auto open = [&] {
        std::set<int> out;
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r)
                if (auto cell = duckCard()->getCellByIndex(c, r); cell->daubState() == CellView::DAUB_TYPE_UNDAUBD)
                    out.insert(cell->id());
        return out;
    };
    // Three plain daubs on cells without a duck make the free cell ready.
    auto charge = [&] {
        // Cells already marked are passed over, so the second charge finds three other plain
        // cells. It returns true only if the free cell is ready afterwards.
        int daubs = 0;
        for (const auto& cell : plainCells())
            if (daubs < 3 && cell->daubState() == CellView::DAUB_TYPE_UNDAUBD) {
                tap(*cell);
                host.advance(40);
                ++daubs;
            }
        return booster->state() == PowerupMeterModel::STATE_ACTIVE && booster->stateValue() == PowerupTypes::BSTR_FCLL1;
    };
    ASSERT_TRUE(charge());
    const int boosters = player->boosters();
    const auto before = open();
    tap(*meter->powerHitArea());
    // Waits for the mark on the card as well as the call to the back end, since one may come
    // before the other.
    ASSERT_TRUE(pump([&] { return open().size() < before.size() && callCount("Bingo.useBooster") == 1; }));
    const auto after = open();
    EXPECT_EQ(after.size() + 1, before.size());
    // Together with the size check this proves that exactly one open cell was taken and that no
    // marked cell became open again.
    EXPECT_TRUE(std::includes(before.begin(), before.end(), after.begin(), after.end())) << "an open cell took it";
    EXPECT_EQ(player->boosters(), boosters - 1);
    EXPECT_EQ(booster->state(), PowerupMeterModel::STATE_IDLE);

    ASSERT_TRUE(charge());
    // Every cell left marked at once, as the card data would mark them: the free cell has
    // nowhere to go.
    for (int position : open())
        duckCard()->preDaubCell(position, false);
    tap(*meter->powerHitArea());
    EXPECT_EQ(booster->state(), PowerupMeterModel::STATE_ACTIVE);
    EXPECT_EQ(booster->stateValue(), PowerupTypes::BSTR_FCLL1);
    EXPECT_TRUE(meter->mouseChildren()) << "the meter still answers a tap";
    EXPECT_EQ(meter->label(), "Free Daub");
    // The marks of the second charge are allowed to finish first, so a late call would be seen
    // before the count is checked.
    ASSERT_TRUE(pump([&] { return duckCard()->pendingMarks() == 0 && transport->heldCount() == 0; }));
    EXPECT_EQ(callCount("Bingo.useBooster"), 1u) << "no free cell is recorded";
    EXPECT_EQ(player->boosters(), boosters - 1) << "no booster is spent";
}

// Daubs cell after cell without knowing the outcome beforehand, and compares every turn with the
// back end's verdict on that same mark. How many marks the game takes is therefore left open.
TEST_F(CarnivalLoopbackTest, AMerryGoRoundGameTurnsTheCarouselAfterEveryMarkUntilItsSummary) {
    enter("room_12_carnival");
    ASSERT_TRUE(pump([&] { return panelReady(); }));
    addBackground("bg_room_12", "RoomBg12");
    tap(*screen()->entryPanel()->playButton());
    ASSERT_TRUE(pump([&] { return horseCard() && horseCard()->stage() && !screen()->entryPanel(); }));
    auto model = std::dynamic_pointer_cast<SplRoom12RoomModel>(roomModel());
    ASSERT_TRUE(model);
    bool shot = false;
    int turns = 0;
    // Each daub waits for the back end's word on it; the turn then stops a red horse in the box
    // exactly when that mark won.
    for (int c = 0; c < 5 && !horseCard()->summaryShown(); ++c) {
        for (int r = 0; r < 5 && !horseCard()->summaryShown(); ++r) {
            auto card = horseCard();
            // A card that is blocked or showing a win takes no taps, so the rest of this column is
            // left and the next one tried.
            if (!card->mouseChildren() || card->winAnim()) break;
            auto cell = card->getCellByIndex(c, r);
            if (cell->daubState() != CellView::DAUB_TYPE_UNDAUBD) continue;
            tap(*cell);
            // The mark just made is the last in the list, so its index is the length less one:
            // after the third daub it is 2.
            const int mark = model->daubSqLength() - 1;
            ASSERT_FALSE(card->mouseChildren()) << "the card waits for the turn";
            // The last mark may lead straight to the summary, so waiting for a turn alone could
            // wait in vain.
            ASSERT_TRUE(pump([&] { return card->turning() || card->summaryShown(); }));
            // `turns` counts finished turns, so the picture is taken during the second, and `shot`
            // keeps it to one.
            if (!shot && turns == 1) {
                host.advance(900);
                shoot("rm_12_round.png");
                shot = true;
                // Mid-turn the strip stands on a whole device pixel, so its horses keep their drawings.
                const double moved = card->strip()->x() * card->concatenatedMatrix().a;
                EXPECT_NE(moved, 0);
                EXPECT_NEAR(moved, std::round(moved), 1e-9);
            }
            ASSERT_TRUE(pump([&] { return !card->turning(); }));
            ++turns;
            const int outcome = model->outcomeOf(mark);
            // A value below 0 would mean that no verdict has arrived, and the comparison below
            // would then take the mark for a loss.
            ASSERT_GE(outcome, 0);
            EXPECT_EQ(card->redSlot() == card->boxSlot(), outcome == 1) << "mark " << mark;
            // Leaves only this column after a win; the outer loop goes on with the next unless the
            // summary is up.
            if (outcome == 1) break;
        }
    }
    ASSERT_TRUE(pump([&] { return horseCard()->summaryShown(); })) << "the game ends with its summary";
    EXPECT_EQ(callCount("Bingo.validate"), 1u);
    EXPECT_GT(turns, 0);
}

TEST_F(CarnivalLoopbackTest, Screens) {
    enter("room_10_carnival");
    ASSERT_TRUE(pump([&] { return panelReady(); }));
    addBackground("bg_room_10", "RoomBg10");
    host.advance(500);
    shoot("carnival_entry.png");
    tap(*screen()->entryPanel()->playButton());
    ASSERT_TRUE(pump([&] { return cardReady(); }));
    auto shots = targets(true);
    auto plain = plainCells();
    tap(*shots[0]);
    host.advance(200);
    tap(*plain[0]);
    tap(*plain[1]);
    tap(*shots[1]);
    // Every mark must be answered before the picture is taken, or it would show cells still
    // waiting. Two of the four daubs hit, which leaves 2 on the counter.
    ASSERT_TRUE(pump([&] { return duckCard()->pendingMarks() == 0; }));
    host.advance(150);
    shoot("rm_10_round.png");
    EXPECT_EQ(duckCard()->counterValue(), 2);
}

// The balloon collection after a won game: the game's balloon bursts a second after the popup
// opens; the level's last one drops the teddy to the boy and shows the pot, and the claim takes
// the pot the back end pays from its own record.
TEST_F(CarnivalLoopbackTest, TheLevelsLastBalloonBurstsAndThePotIsClaimedFromTheBackEnd) {
    // Two of the three balloons that level 1 needs and a pot of 12.2 go straight into the store.
    // The won game then supplies the third.
    Value two = Value::object();
    two.set("1", 2);
    ASSERT_TRUE(server->collections().changeItems(id, "26", two, 12.2)) << "two of level 1's three balloons";
    // The client read the player's collections before the balloons were added, so it is started
    // again to load them.
    startApp();
    player->collections()->initFrom(ModelKeys::model(), {"26"});
    enter("room_10_carnival");
    play();
    auto shots = targets(true);
    ASSERT_GE(shots.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        tap(*shots[i]);
        host.advance(40);
    }
    ASSERT_TRUE(pump([&] { return duckCard()->summaryShown(); }));
    // The pot is read from the server after the game, as the share that a won game adds is not
    // fixed here.
    const double pot = std::strtod(serverPot().c_str(), nullptr);
    ASSERT_GT(pot, 12.2) << "the won game added its share";
    tap(*std::dynamic_pointer_cast<DisplayObjectContainer>(duckCard()->summaryPanel())->getChildByName("continueBtn"));
    auto popup = openBalloons();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popupText(*popup, "titleTxt"), "Carnival Balloons");
    EXPECT_EQ(popupText(*popup, "collected"), "2/3") << "the new balloon is not counted before it bursts";
    // One balloon is left to burst: `balloon(1)` shows it, while `balloon(2)` is hidden.
    EXPECT_EQ(popup->floating(), 1);
    EXPECT_TRUE(popup->balloon(1)->visible());
    EXPECT_FALSE(popup->balloon(2)->visible());
    EXPECT_EQ(popup->balloon(1)->currentFrame(), 5);
    EXPECT_TRUE(popup->claimable()) << "the level is complete from the start";
    EXPECT_FALSE(find(*popup, "cong_popup")->visible());
    EXPECT_FALSE(popup->mouseChildren()) << "no taps until the burst";
    // The pot is kept with its fraction and shown rounded up: 12.2 would read 13. The claim pays
    // the same rounded figure.
    const std::string shown = std::to_string(static_cast<int>(std::ceil(pot)));
    EXPECT_EQ(popupText(*popup, "creditstxt"), shown);

    // 900 ms is just short of the second the balloon waits. `burst()` counts the balloons already
    // burst, so it stands at 2 and then goes to 3.
    host.advance(900);
    EXPECT_EQ(popup->burst(), 2) << "nothing bursts in the first second";
    ASSERT_TRUE(pump([&] { return popup->burst() == 3; }));
    EXPECT_TRUE(popup->mouseChildren());
    ASSERT_TRUE(pump([&] { return find(*popup, "cong_popup")->visible(); })) << "the boy catches the teddy";
    EXPECT_EQ(popup->blastsPlayed(), 1);
    EXPECT_FALSE(find(*popup, "teddy_1")->visible());
    EXPECT_EQ(popup->boyTeddy()->currentFrame(), popup->boyTeddy()->totalFrames());
    EXPECT_EQ(popupText(*popup, "collected"), "3/3");
    // The search starts at the panel, because the popup has a "creditstxt" of its own that would
    // be found otherwise.
    auto panel = std::dynamic_pointer_cast<DisplayObjectContainer>(find(*popup, "cong_popup"));
    EXPECT_EQ(popupText(*panel, "cngtxt"), "Congratulations");
    EXPECT_EQ(popupText(*panel, "creditstxt"), shown);

    const std::int64_t chipsBefore = storedChips();
    const int clientBefore = player->chips();
    tap(*find(*popup, "claimBtn"));
    // The stored chips change before the client hears of it, so the wait also covers the end of
    // the client's call.
    ASSERT_TRUE(pump([&] { return storedChips() != chipsBefore && !player->collCallSent; }));
    EXPECT_EQ(storedChips() - chipsBefore, std::ceil(pot)) << "the back end paid the pot";
    EXPECT_EQ(player->chips() - clientBefore, std::ceil(pot)) << "and the client shows the same";
    EXPECT_EQ(serverPot(), "0");
    EXPECT_EQ(callCount("Collections.comColl"), 1u);
}

// Every level claimed: the last one stays full and its pot paid, and its CLAIM takes no tap.
TEST_F(CarnivalLoopbackTest, ALevelAlreadyClaimedOffersNoClaim) {
    // Levels are claimed in order, each after ten balloons are put in. That is enough for any of
    // them, as the settings ask for 3, 6 and 10.
    for (const int level : {1, 2, 3}) {
        Value items = Value::object();
        items.set("1", 10);
        ASSERT_TRUE(server->collections().changeItems(id, "26", items, 0));
        std::string reason;
        ASSERT_TRUE(server->collections().claim(id, "26", level, &reason)) << level << ": " << reason;
    }
    startApp();
    player->collections()->initFrom(ModelKeys::model(), {"26"});
    enter("room_10_carnival");
    ASSERT_TRUE(pump([&] { return panelReady(); }));
    auto button = std::dynamic_pointer_cast<CompHomeCollBtn>(
        screen()->getComponent(CarnivalGameScreenView::COMP_CRNVL_HOME_COLL_BTN));
    ASSERT_TRUE(button && button->button());
    tap(*button->button());
    auto popup = openBalloons();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popupText(*popup, "collected"), "10/10");
    EXPECT_FALSE(popup->claimable()) << "the level is claimed already";
    tap(*find(*popup, "claimBtn"));
    // A claim would go out during this second; none may appear among the calls.
    host.advance(1000);
    http.poll();
    EXPECT_EQ(callCount("Collections.comColl"), 0u);
}

// The carnival week running out resets the balloons in the player model, which tells the back
// end once; a popup open then opens afresh, one opened later finds the fresh collection.
class CarnivalWeekEnd : public CarnivalLoopbackTest, public ::testing::WithParamInterface<bool> {};

// The parameter says whether the popup is open as the week ends. Both runs must end with the same
// fresh collection, but they reach it by different ways: the open popup asks for itself again,
// while the closed one waits for a tap.
TEST_P(CarnivalWeekEnd, ResetsTheBalloonsInTheModelWhetherThePopupIsOpenOrNot) {
    const bool openWhenItEnds = GetParam();
    Value two = Value::object();
    two.set("1", 2);
    ASSERT_TRUE(server->collections().changeItems(id, "26", two, 30));
    startApp();
    player->collections()->initFrom(ModelKeys::model(), {"26"});
    dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::COMPLETE));
    // Leaves 2500 ms of the week, short enough to run out within the test and long enough to open
    // the popup before it does.
    player->setimeLeftForSoloBingoColl(ModelKeys::model(), 2500);
    enter("room_10_carnival");
    ASSERT_TRUE(pump([&] { return panelReady(); }));
    auto button = std::dynamic_pointer_cast<CompHomeCollBtn>(
        screen()->getComponent(CarnivalGameScreenView::COMP_CRNVL_HOME_COLL_BTN));
    ASSERT_TRUE(button && button->button());
    if (openWhenItEnds) {
        tap(*button->button());
        auto popup = openBalloons();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popupText(*popup, "collected"), "2/3");
        EXPECT_EQ(popup->burst(), 2) << "opened from the screen: nothing bursts";
        EXPECT_EQ(popupText(*popup, "creditstxt"), "30");
        // The week is nearly over but has not ended, so the number of requests taken next is still
        // the one before the reset.
        ASSERT_TRUE(pump([&] { return popupText(*popup, "durTxt") == "00:00:01"; })) << "the week counts down";
    }
    const std::size_t asked = popups.size();
    ASSERT_TRUE(pump([&] { return callCount("Bingo.reset") > 0; })) << "the model resets when the week ends";
    auto balloons = player->collections()->getRoomCollection("26");
    EXPECT_EQ(balloons->currentLevel()->level(), 1);
    EXPECT_EQ(balloons->extraUserData().value_or(""), "0");
    if (openWhenItEnds) {
        EXPECT_GT(popups.size(), asked) << "the open popup asks for itself afresh";
    } else {
        // With no popup open, the model keeps a flag that the week has ended. Opening the popup
        // clears it, as checked further down.
        EXPECT_TRUE(player->timerCarnivalCompleted());
        EXPECT_EQ(popups.size(), asked) << "nothing opens by itself";
        tap(*button->button());
    }
    auto fresh = openBalloons();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(popupText(*fresh, "collected"), "0/3");
    // Level 1 needs three balloons and none is collected, so all three float.
    EXPECT_EQ(fresh->floating(), 3);
    EXPECT_EQ(popupText(*fresh, "creditstxt"), "") << "no pot without a balloon";
    EXPECT_FALSE(player->timerCarnivalCompleted());
    // Longer than the 2500 ms the old week had left, so a countdown started again with that time
    // would end once more and send a second reset.
    host.advance(3000);
    EXPECT_EQ(callCount("Bingo.reset"), 1u) << "the week's end told the back end once";
    // `rfind` at position 0 tests the beginning only. The new week has just begun, so it shows 6
    // days, 23 hours and 59 minutes, while the seconds depend on how long the steps took.
    EXPECT_EQ(popupText(*fresh, "durTxt").rfind("6 Days 23:59:", 0), 0u) << popupText(*fresh, "durTxt");
}

INSTANTIATE_TEST_SUITE_P(OpenOrClosed, CarnivalWeekEnd, ::testing::Bool());

// The balloon collection opened from the carnival screen at level 2, for docs/screens/.
TEST_F(CarnivalLoopbackTest, BalloonCollectionScreen) {
    Value items = Value::object();
    // Three balloons complete level 1, which is claimed. The same object is then reused to put two
    // of level 2's six in, with a new pot.
    items.set("1", 3);
    ASSERT_TRUE(server->collections().changeItems(id, "26", items, 0));
    std::string reason;
    ASSERT_TRUE(server->collections().claim(id, "26", 1, &reason)) << reason;
    items.set("1", 2);
    ASSERT_TRUE(server->collections().changeItems(id, "26", items, 41.5));
    startApp();
    player->collections()->initFrom(ModelKeys::model(), {"26"});
    enter("room_10_carnival");
    ASSERT_TRUE(pump([&] { return panelReady(); }));
    addBackground("bg_room_10", "RoomBg10");
    auto button = std::dynamic_pointer_cast<CompHomeCollBtn>(
        screen()->getComponent(CarnivalGameScreenView::COMP_CRNVL_HOME_COLL_BTN));
    tap(*button->button());
    auto popup = openBalloons();
    ASSERT_TRUE(popup);
    EXPECT_GT(popup->floating(), 1);
    host.advance(1500);
    // Three days, five hours and 754 seconds, which is 12 minutes 34 seconds. Set right before the
    // picture, it keeps the time shown independent of the running week.
    popup->updateTimeLeftForCollectionReset(3 * 86400000.0 + 5 * 3600000.0 + 754000);
    shoot("balloon_collection.png");
}

TEST(SplRoom10CollectionTimeLeft, ShowsDaysOnceADayIsLeftAndNothingBelowASecond) {
    struct Case {
        double ms;
        const char* text;
    };
    // 90061000 ms is one day, one hour, one minute and one second, with "Day" in the singular. One
    // second under a day drops the day part, 999 ms is cut down to zero, and a negative time shows
    // as zero too.
    for (const Case c :
         {Case{604800000, "7 Days 00:00:00"}, Case{90061000, "1 Day 01:01:01"}, Case{86399000, "23:59:59"},
          Case{59000, "00:00:59"}, Case{999, "00:00:00"}, Case{0, "00:00:00"}, Case{-1, "00:00:00"}})
        EXPECT_EQ(SplRoom10Collection::timeLeftText(c.ms), c.text) << c.ms;
}

// Duck Hunt with the timer-saved model: a change goes to the back end at most once in four
// seconds, however soon after the last save it was made.
class TimerSavedCarnivalTest : public CarnivalLoopbackTest {
protected:
    // The changed config must be on disk before the base `SetUp` runs, because that builds the
    // settings which point to it.
    void SetUp() override {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/rooms/rm_10.json");
        std::string config{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (const std::string from : {R"("classRoomModel":"SplRoom10RoomModel")", R"(["::SplRoom10RoomModel"])"}) {
            const auto at = config.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            // Only the 9 characters of "SplRoom10" are exchanged, so the name becomes
            // "TimerSavedRoomModel", both as the room's model class and in the list of class
            // names. `from` itself stays as it was.
            config.replace(at, from.size(), std::string(from).replace(from.find("SplRoom10"), 9, "TimerSaved"));
        }
        std::ofstream(folder.path() / "rm_10.json") << config;
        CarnivalLoopbackTest::SetUp();
    }
    // Points the room's config at the changed copy and leaves all else as shipped. The path is
    // complete and holds no "{src}", so the later replacement passes it by.
    std::string settingsText() const override {
        std::string xml = kCarnivalSettings;
        const std::string shipped = "{src}/assets/rooms/rm_10.json";
        return xml.replace(xml.find(shipped), shipped.size(), (folder.path() / "rm_10.json").string());
    }
};

TEST_F(TimerSavedCarnivalTest, ChangesAreSavedAtMostOnceInFourSeconds) {
    enter("room_10_carnival");
    play();
    // Makes sure that the changed config took effect; with the room's own model each mark would be
    // saved at once.
    ASSERT_TRUE(std::dynamic_pointer_cast<TimerSavedRoomModel>(roomModel())) << "the timer-saved model";
    auto shots = targets(true);
    ASSERT_GE(shots.size(), 2u);
    tap(*shots[0]);
    ASSERT_TRUE(pump([&] { return callCount("Bingo.update") > 0; })) << "the timer saves the first mark";
    const auto saved = host.now();
    tap(*shots[1]);
    ASSERT_TRUE(pump([&] { return callCount("Bingo.update") > 1; })) << "and the second";
    // The opposite of the duck-hunt case above: the second mark is made right after the first
    // save, yet it goes out no sooner than four seconds later.
    EXPECT_GE(host.now() - saved, 4000) << "the second change waits for the timer";
}

// The keep-alive reaches the game server every twelve seconds of the client clock while the room
// is open, whether a game runs or the entry panel waits, and however late a loaded machine turns
// the loop: the connection watch drops a game screen that stays silent for 15 s.
class CarnivalKeepAlive : public CarnivalLoopbackTest, public ::testing::WithParamInterface<int> {
protected:
    // Turns the loop only every `GetParam()` ms, as a busy machine does, for `ms` of time.
    void lateLoop(std::int64_t ms, const std::function<bool()>& until = nullptr) {
        // The clock jumps a whole period and the host then gets one turn, so timers due in between
        // run late. The last step may pass the end by less than one period: 40000 ms in steps of
        // 90 takes 445 turns, or 40050 ms. `until` is asked before each turn.
        const std::int64_t end = host.now() + ms;
        while (host.now() < end && !(until && until())) {
            host.clock().waitUntil(host.now() + GetParam());
            host.turn();
            http.poll();
        }
    }
};

TEST_P(CarnivalKeepAlive, GoesOutEveryTwelveSecondsOnTheEntryPanelAndInAGame) {
    const int loop = GetParam();
    std::vector<std::int64_t> pings;
    // Attached before the room is entered, or the first ping would be missed.
    context->eventDispatcher()->addEventListener(core::SFSSendCommandEvent::SEND, [&](platform::events::Event& e) {
        auto* send = dynamic_cast<core::SFSSendCommandEvent*>(&e);
        if (send && send->command() == core::SFSProConstants::AEVT_DUMMY_PINGS) pings.push_back(host.now());
    });
    enter("room_10_carnival");
    ASSERT_TRUE(pump([&] { return panelReady(); }));
    const std::int64_t from = host.now();
    // 40 seconds hold at least three intervals of 12, so there are gaps to measure on the entry
    // panel, and again in the game.
    lateLoop(40000);
    ASSERT_FALSE(carnival()->isPlaying()) << "the entry panel waits";
    tap(*screen()->entryPanel()->playButton());
    lateLoop(20000, [&] { return cardReady(); });
    ASSERT_TRUE(cardReady());
    ASSERT_TRUE(carnival()->isPlaying());
    lateLoop(40000);
    const std::int64_t to = host.now();

    // `front` and `back` below need at least one entry.
    ASSERT_FALSE(pings.empty());
    const auto interval = static_cast<std::int64_t>(CarnivalRoomModel::PING_INTERVAL_MS);
    EXPECT_LE(pings.front(), from + loop) << "the first goes out as the room opens";
    // The last ping may be at most one interval and one late turn old when the test stops.
    EXPECT_GE(pings.back(), to - interval - loop) << "they go on to the end";
    for (std::size_t i = 1; i < pings.size(); ++i) {
        // A ping never comes early, and is late by one turn of the loop at most: with turns of 250
        // ms a gap lies between 12000 and 12250 ms, well under the 15 seconds of the watch.
        EXPECT_GE(pings[i] - pings[i - 1], interval) << "ping " << i;
        EXPECT_LE(pings[i] - pings[i - 1], interval + loop) << "ping " << i;
    }
}

// On time, a little late and four times a second.
INSTANTIATE_TEST_SUITE_P(LoopPeriods, CarnivalKeepAlive, ::testing::Values(40, 90, 250));

// The carnival rooms above name the files and card size of the shipped settings.
TEST(CarnivalSettings, TheRoomsNameTheShippedFiles) {
    // Compares against an empty list and not just its size, so a failure prints each entry that
    // differs.
    EXPECT_EQ(RoomSettingsCheck::differences(RoomSettingsCheck::withPaths(kCarnivalSettings, "")),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace bingo::testing

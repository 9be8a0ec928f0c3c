/*
 * Sets up a running game context for screen tests: environment, layout, settings, player, popup
 * queue and HUD art, with small commands standing in for asset loading and stat changes. SetUp
 * builds these in dependency order but leaves the viewport out, so a test calls makeScreen()
 * before addHud(), unless a subclass supplies a viewport. Events dispatched on the context reach
 * the mapped commands, which read their collaborators from the injector and change the same player
 * and pool objects the fixture holds. Remote calls are caught by a listener and kept for the test
 * to inspect or answer.
 */
#pragma once

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/assets/EmbeddedAssets_Core.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/models/reward/RewardData.h"
#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/root/UILayoutDevices.h"
#include "bingo/support/AssetStandIns.h"
#include "bingo/support/ModelKeys.h"
#include "bingo/view/hud/HUDView.h"
#include "bingo/view/hud/MediatorsListHUDView.h"
#include "bingo/view/popups/MediatorsListPopup.h"
#include "bingo/vo/popups/VOHUDCreate.h"
#include "core/TestEnvironment.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/commands/popup/CommandPopupCreate.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/models/AppParams.h"
#include "core/mvc/BaseCommand.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/GameTimer.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/services/assetsloader/AssetsUtils.h"
#include "core/services/popup/PopupController.h"
#include "core/view/ViewPort.h"
#include "platform/art/ArtLoader.h"
#include "platform/art/ClassSpace.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"
#include "platform/render/PngEncoder.h"
#include "platform/tween/TweenEngine.h"
#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"

namespace bingotest {

using platform::Value;

// The asset cache of the shell, as far as these screens need it: the library of each popup type
// into the class pool under the keys the popups use, then the callback.
class TestAssetsCacheCommand : public core::BaseCommand {
public:
    // Fills the class pool first and calls back last, since the requester may read the pool as
    // soon as it is called. A type without an entry, such as 1, stores nothing but is still
    // answered, so its popup does not wait for ever.
    void execute() override {
        auto request = eventAs<bingo::AssetsCacheEvent>();
        auto settings = getInjectedInstance<bingo::BingoSettingsXML>();
        auto pool = getInjectedInstance<core::AssetsClassPool>();
        if (request && settings && pool) {
            struct Library {
                // The settings id of the library, which loadLibrary() turns into a file and reads
                // at most once when it loads without error.
                std::string asset;
                // Pairs of linkage name and pool key. The linkage is written without the
                // resolution suffix because artClass() appends it: "RsPC_Scrollbar_1_1024" is
                // looked up as "RsPC_Scrollbar_1_1024_2x" and stored under "scrollbar1".
                std::vector<std::pair<std::string, std::string>> classes;
            };
            static const std::map<int, Library> kLibraries = {
                {0, {"26", {{"RsPC_PopupBgType1_1024", "popupBgType1"}, {"RsPC_PopupBgType2_1024", "popupBgType2"}}}},
                {2,
                 {"26",
                  {{"RsPC_PopupBgType1_1024", "popupBgType1"},
                   {"RsPC_PopupBgType2_1024", "popupBgType2"},
                   {"RsPC_PopupCollections_1_1024", "popupCollection"},
                   {"RsPC_PopupCollectionPatternSlot_1024", "popupCollectionSlot"},
                   {"RsPC_PopupAchievement_1_1024", "popupAchievement"},
                   {"RsPC_PopupAchievement_Slot_1024", "popupAchievementSlot"}}}},
                {6, {"22", {{"RsPC_Scrollbar_1_1024", "scrollbar1"}}}},
                {3,
                 {"75",
                  {{"RsPC_PopupBgType3_1024", "popupBgType3"},
                   {"RsPC_PopupLevelup", "popupLevelup"},
                   {"RspC_PopupSpecialLevelup", "popupSpecialLevelup"}}}},
                {5,
                 {"24",
                  {{"RsPC_Popup_GameSummary", "popupGameSummary"},
                   {"RsPC_GameSummaryChestAnim", "popupGameSummaryChest"}}}},
            };
            auto it = kLibraries.find(request->popupType());
            if (it != kLibraries.end()) {
                loadLibrary(*settings, it->second.asset);
                for (const auto& [linkage, key] : it->second.classes)
                    pool->setAsset(key, artClass(linkage));
            }
            if (auto callback = request->callback()) callback->call();
        }
        BaseCommand::execute();
    }
};

// The stat-change command of the economy package: adds the signed quantity to one counter.
class TestStatChangeCommand : public core::BaseCommand, core::nsModelSetter::Open {
public:
    // Hands the event's quantity to the matching setter as it is. The current count is not read
    // here, so any adding is up to the setter.
    void execute() override {
        auto change = eventAs<bingo::PlayerStatChangeEvent>();
        auto player = getInjectedInstance<bingo::BingoPlayer>();
        if (change && player) {
            // The player's setters take this key as their first argument.
            const auto key = nsModelSetterKey();
            switch (change->statType()) {
                case bingo::PlayerStatChangeEvent::TYPE_CHIPS:
                    player->setChips(key, change->qty());
                    break;
                case bingo::PlayerStatChangeEvent::TYPE_COINS:
                    player->setCoins(key, change->qty());
                    break;
                case bingo::PlayerStatChangeEvent::TYPE_BOOSTERS:
                    player->setBoosters(key, change->qty());
                    break;
                case bingo::PlayerStatChangeEvent::TYPE_XP:
                    player->setXP(key, change->qty());
                    break;
                case bingo::PlayerStatChangeEvent::TYPE_KEYS:
                    player->setKeys(key, change->qty());
                    break;
                // Other stat types leave the player untouched, and the command still completes.
                default:
                    break;
            }
        }
        BaseCommand::execute();
    }
};

// Serves art by URL from the documents under assets/, as the asset host would.
class TestLoadByUrlCommand : public core::BaseCommand {
public:
    // Static, so the count runs on across tests in one process; a test should compare it with the
    // value it had before the load.
    static inline int failures = 0;
    // Turns the URL into a path under assets/, reads the file and answers by its type: parsed JSON
    // for a JSON file, a wrapped display object for everything else.
    void execute() override {
        auto event = eventAs<core::LoadAssetEvent>();
        auto request = event ? event->request() : nullptr;
        auto byUrl = request ? std::dynamic_pointer_cast<core::AssetLoadEventVO>(request->subVO) : nullptr;
        // Must equal the base address SetUp gives to the settings, or the URLs built from it would
        // all count as failures.
        const std::string base = "http://127.0.0.1/assets/";
        // rfind with position 0 tests for a prefix only. A URL made of the base plus
        // "locale/en.xml" leaves "locale/en.xml"; one with another beginning leaves an empty name.
        const std::string file = byUrl && byUrl->url().rfind(base, 0) == 0 ? byUrl->url().substr(base.size()) : "";
        const std::string bytes = file.empty() ? "" : bingotest::readAsset(file);
        // A foreign URL, a missing file and an empty file all end here, because readAsset()
        // returns an empty string when it can read nothing.
        if (bytes.empty()) {
            ++failures;
            // The request itself may be null in this branch. The branches below need no such
            // check, since bytes can only have been read through a request.
            if (request) request->failCallback.call({});
        } else if (core::AssetsUtils::getFileType(file) == core::AssetsUtils::JSON) {
            // As the real loader: a JSON file arrives as its parsed document.
            request->loadCallback.call({platform::Json::parseOr(bytes, Value())});
        } else {
            auto display =
                platform::art::ArtLoader::loadBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "");
            request->loadCallback.call({platform::art::DisplayHandle::wrap(display)});
        }
        BaseCommand::execute();
    }
};

// Experience at the start of a level, the back end's curve.
inline int levelStart(int level) {
    // Each level takes 100 points more than the one before: level 2 starts at 100, level 3 at 300,
    // level 4 at 600. Level 1 and anything below start at 0.
    return level <= 1 ? 0 : 100 * (level - 1) * level / 2;
}

// A level record as "level_range" carries it.
inline Value levelRecord(int level, const std::string& reward = "") {
    // One level's max_range is the next one's min_range. Level 2 gives 100 and 300, with the
    // default reward {"1":200}. The reward is stored as JSON text, not as an object, so a custom
    // one must be passed as text too.
    Value record = Value::object();
    record.set("min_range", levelStart(level));
    record.set("max_range", levelStart(level + 1));
    record.set("level_rwd", reward.empty() ? "{\"1\":" + std::to_string(100 * level) + "}" : reward);
    return record;
}

// Player data in the shape of the "User.get" answer.
inline Value userData(int level, int xp, int chips = 2000, int coins = 20, int boosters = 5, int keys = 0) {
    // The level range is derived from the level alone and xp is not checked against it, so the
    // caller has to choose a matching pair; for level 3 that is an xp from 300 up to 600.
    Value info = Value::object();
    info.set("name", "Rosa");
    info.set("xp", xp);
    info.set("level", level);
    info.set("chips", chips);
    info.set("coins", coins);
    info.set("boosters", boosters);
    info.set("keys", keys);
    info.set("image_url", "");
    info.set("bonus_time_left", 0);
    info.set("tour_time_left", -1);
    Value data = Value::object();
    data.set("user_info", info);
    data.set("level_range", levelRecord(level));
    data.set("gifts_info", Value::object());
    data.set("show_ads", 0);
    return data;
}

// The generic popup's embedded art under the layout's asset key, as start-up registers it.
class EmbeddedGenericArt : public platform::art::DisplayHandle {
public:
    // Creates a new art instance for every wrapper. The class lookup is used directly, so the name
    // has to exist among the embedded assets.
    EmbeddedGenericArt() : DisplayHandle(bingo::EmbeddedAssets_Core::getClass("GENERIC_POPUP_SMALL_2x")->create()) {}
};

// Derives from UILayout to reach its assets table; the method is static, so no object is needed.
class LayoutAssets : public bingo::UILayout {
public:
    // To be called after each UILayoutDevices::initAssets(), so that this entry is the last one
    // written under the key.
    static void installGeneric() {
        assets[bingo::UILayoutKeys::ASSET_KEYS_GENERIC] = platform::mvc::ClassRef::of<EmbeddedGenericArt>();
    }
};

// A started context with the HUD and popup tables mapped, the sample settings and locale, the
// 2048 x 1536 layout, a viewport, the game timer, the popup queue, the class pool with the HUD
// library, and stand-ins for the shell's asset cache and the stat-change command. Remote calls
// are recorded; a subclass may route them elsewhere.
class HudTestContext : public core::testing::ContextFixture {
protected:
    // The order matters: the environment comes before the layout, settings and locale before the
    // objects that may have them injected, and the art library before its classes are looked up.
    void SetUp() override {
        ContextFixture::SetUp();
        env = coretest::TestEnvironment::install();
        // These values are in place before the layout set-up below, so whatever it reads from the
        // environment is already the 2048 x 1536 game.
        env->set(core::GameEnvironment::KEY_TIMER_DELAY, 40);
        env->set(core::GameEnvironment::KEY_GAME_RESOLUTION_WIDTH, 2048);
        env->set(core::GameEnvironment::KEY_GAME_RESOLUTION_HEIGHT, 1536);
        env->set(core::GameEnvironment::KEY_IS_AIR_BUILD, false);
        env->set("offlineSFSMode", true);
        bingo::UILayoutDevices::init();
        bingo::UILayoutDevices::initAssets();
        LayoutAssets::installGeneric();
        host.setFrameRate(24);
        // Ties the stage to the host, so that each frame the host runs also ticks the stage.
        host.addFrameListener([this] { stage->tickFrame(); });

        settings = std::make_shared<bingo::BingoSettingsXML>();
        // The parsed document is dereferenced at once, so the settings file must exist and be
        // valid XML.
        settings->initialize(*platform::xml::XmlDocument::parse(readAsset("settings/game_setup.xml")),
                             "http://127.0.0.1/assets/");
        // Each lobby record holds its rooms as JSON text, and the rooms of all lobbies are joined
        // into one flat list: lobbies with [a, b] and [c] give [a, b, c]. Text that does not parse
        // counts as an empty list and adds nothing.
        Value lobbies = Value::array();
        Value records = settings->getSettings("lobbys", "lobby");
        for (const auto& id : records.keys()) {
            const Value rooms = platform::Json::parseOr(records.get(id).get("lobby_info").toString(), Value::array());
            for (const auto& room : rooms.elements())
                lobbies.push(room);
        }
        settings->setLobbies(bingo::testing::ModelKeys::model(), lobbies);
        locale = std::make_shared<core::LocaleXML>();
        locale->initialize(*platform::xml::XmlDocument::parse(readAsset("locale/en.xml")));
        // Mapped ahead of the getInstance() calls below, so that objects built there can already
        // receive them.
        injector().mapValue(settings);
        injector().mapValue(locale);
        injector().mapSingleton<core::AppParams>();
        injector().mapClass<bingo::Reward>();
        injector().mapClass<bingo::RewardData>();
        injector().mapSingleton<bingo::BingoPlayer>();
        player = injector().getInstance<bingo::BingoPlayer>();
        // The same player under its base type. Without this, code asking for BingoPlayerCore would
        // not get the object the fixture signs in.
        injector().mapValue<bingo::BingoPlayerCore>(player);
        injector().mapSingleton<core::AssetsClassPool>();
        // Asking for the singleton gives the test the very pool that the cache command fills; the
        // player, timer and queue are fetched the same way.
        pool = injector().getInstance<core::AssetsClassPool>();
        injector().mapSingleton<core::GameTimer>();
        injector().mapSingleton<core::PopupController>();
        timer = injector().getInstance<core::GameTimer>();
        controller = injector().getInstance<core::PopupController>();

        auto& commands = *context->commandMap();
        commands.mapEvent(core::PopupCreateEvent::CREATE, platform::mvc::ClassRef::of<core::CommandPopupCreate>());
        commands.mapEvent(bingo::AssetsCacheEvent::CACHE, platform::mvc::ClassRef::of<TestAssetsCacheCommand>());
        commands.mapEvent(core::LoadAssetEvent::LOAD_BY_ASSET_ID,
                          platform::mvc::ClassRef::of<TestLoadAssetByIdCommand>());
        commands.mapEvent(bingo::PlayerStatChangeEvent::SET_VALUES,
                          platform::mvc::ClassRef::of<TestStatChangeCommand>());
        // The popup pairs are passed into the HUD's list, so that this one loop maps the views of
        // both to their mediators.
        for (const auto& pair : bingo::MediatorsListHUDView().getList(bingo::MediatorsListPopup().getList())) {
            context->mediatorMap()->mapView(pair.viewClass, pair.mediatorClass);
        }
        // The library has to be loaded before artClass() can resolve its classes. They go into the
        // pool up front because the cache command has no entry for the HUD: "RsPC_HUD_Home" is
        // looked up with the suffix and stored under "hudHome".
        loadLibrary(*settings, "21");
        for (const auto& [linkage, key] :
             std::vector<std::pair<std::string, std::string>>{{"RsPC_HUD_XPBar", "hudXPBar"},
                                                              {"RsPC_HUD_Sales", "hudSales"},
                                                              {"RsPC_HUD_Invite", "hudInvites"},
                                                              {"RsPC_HUD_Settings", "hudSettings"},
                                                              {"RsPC_HUD_Home", "hudHome"},
                                                              {"RsPC_HUD_PowerUps", "hudPowerups"},
                                                              {"RsPC_HUD_Keys", "hudKeys"},
                                                              {"RsPC_HUD_Shop", "hudShop"},
                                                              {"RsPC_HUD_Gifts", "hudGifts"},
                                                              {"RsPC_HUD_GiftsCounter", "hudGiftsCounter"},
                                                              {"RsPC_HUD_Coins", "hudCoins"},
                                                              {"RsPC_HUD_Chips", "hudChips"}}) {
            pool->setAsset(key, artClass(linkage));
        }
        // Records a call's meta object and its parameters, and sends nothing itself. Both lists
        // grow by one for each call, so an index means the same call in either.
        context->eventDispatcher()->addEventListener(core::AMFServerCallEvent::MAKE,
                                                     [this](platform::events::Event& e) {
                                                         if (auto* call = dynamic_cast<core::AMFServerCallEvent*>(&e))
                                                             calls.push_back(call->meta());
                                                         if (auto* call = dynamic_cast<core::AMFServerCallEvent*>(&e))
                                                             callParams.push_back(call->param());
                                                     });
        for (const char* type :
             {bingo::BingoEvent::LOADING_ANIMATION_ADD, bingo::BingoEvent::LOADING_ANIMATION_REMOVE}) {
            context->eventDispatcher()->addEventListener(type, [this, type](platform::events::Event&) {
                // Compared as strings, since two character pointers would compare by address. An
                // add followed by a remove brings the counter back to where it was.
                overlay += std::string(type) == bingo::BingoEvent::LOADING_ANIMATION_ADD ? 1 : -1;
            });
        }
    }

    // The HUD is cleaned up while the context and environment still exist. The tween engine is
    // shared by the whole process, so tweens left running would reach into the next test.
    void TearDown() override {
        if (hud) hud->cleanUp();
        hud = nullptr;
        platform::tween::TweenEngine::shared().killAll();
        coretest::TestEnvironment::uninstall();
        ContextFixture::TearDown();
    }

    // The screen: a 2048 x 1536 game on a screen of the given width, and the game timer running.
    void makeScreen(double screenWidth = 2048) {
        // Apart from SetUp so that a test can choose the screen width. The viewport is put into
        // the environment before the timer and popup queue start, and it is not mapped in the
        // injector here.
        viewport = core::ViewPort::create(root, nullptr, stage, platform::display::Rectangle(0, 0, 2048, 1536),
                                          platform::display::Rectangle(0, 0, screenWidth, 1536), false);
        env->setNative(core::GameEnvironment::KEY_VIEWPORT, viewport);
        timer->startTimer();
        controller->initService();
    }

    // The player as the back end's "User.get" answers.
    void signIn(const Value& userData, bool guest = false) {
        // Loads the data first and sets the guest flag afterwards, so the flag given here is the
        // one that stands.
        player->initData(bingo::testing::ModelKeys::model(), userData);
        player->setGuestMode(bingo::testing::ModelKeys::model(), guest);
    }

    // As the shell's add-HUD command: the root into the HUD layer, mapped as the HUD.
    std::shared_ptr<bingo::HUDView> addHud(std::shared_ptr<bingo::VOHUDCreate> vo = nullptr) {
        // Cleans up an earlier HUD first, so that two never stay on the stage together. The
        // viewport must exist by now; without a vo, a default one is made.
        if (hud) hud->cleanUp();
        hud = std::make_shared<bingo::HUDView>(vo ? std::move(vo) : std::make_shared<bingo::VOHUDCreate>());
        viewport->hudContainer()->addChild(hud);
        return hud;
    }
    void removeHud() {
        // Clearing the pointer makes a second call, and the clean-up in TearDown, do nothing.
        if (hud) hud->cleanUp();
        hud = nullptr;
    }

    // Goes through an event instead of calling the player directly, so that listeners and mapped
    // commands take part as they do in the game.
    void credit(int statType, int qty) { dispatch(std::make_shared<bingo::PlayerStatChangeEvent>(statType, qty)); }

    // The remote calls asked for so far under one api name.
    std::vector<Value> paramsOf(const std::string& api) const {
        // Keeps the order of the calls: for A, B, A with parameters p0, p1, p2, asking for A gives
        // p0 and p2. No match gives an empty list.
        std::vector<Value> found;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i]->api() == api) found.push_back(callParams[i]);
        }
        return found;
    }
    // Lets a test play the server by calling the success callback itself. The index counts all
    // recorded calls, whatever their api name, and one past the end throws.
    const platform::Callback& successOf(std::size_t index) const { return calls.at(index)->successCallback(); }

    // Draws the whole stage into a PNG under the build folder and docs/screens when asked.
    std::shared_ptr<platform::display::BitmapData> shoot(const std::string& file, int width = 2048, int height = 1536) {
        // Starts from opaque black, so places where the stage draws nothing come out black. The
        // picture is returned as well as saved, so that a test can check its pixels.
        auto picture = std::make_shared<platform::display::BitmapData>(width, height, false, 0xFF000000);
        picture->draw(*stage);
        platform::render::PngEncoder::save(*picture, std::string(BINGO_BINARY_DIR) + "/" + file);
        return picture;
    }

    std::shared_ptr<coretest::TestEnvironment> env;
    std::shared_ptr<bingo::BingoSettingsXML> settings;
    std::shared_ptr<core::LocaleXML> locale;
    std::shared_ptr<bingo::BingoPlayer> player;
    std::shared_ptr<core::AssetsClassPool> pool;
    std::shared_ptr<core::GameTimer> timer;
    std::shared_ptr<core::PopupController> controller;
    // Null until makeScreen() or a subclass's SetUp creates it.
    std::shared_ptr<core::ViewPort> viewport;
    std::shared_ptr<bingo::HUDView> hud;
    // Parallel to callParams: entry i of both belongs to the same call, so they must be cleared or
    // extended together.
    std::vector<std::shared_ptr<core::AMFServerCallMetaVO>> calls;
    std::vector<Value> callParams;
    // Loading animations added minus those removed; 0 means that each one added has been taken
    // away again.
    int overlay = 0;
};

}  // namespace bingotest

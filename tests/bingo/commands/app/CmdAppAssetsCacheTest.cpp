// The class-library cache of popups and rooms: a library is loaded under the overlay only while
// its first key is missing from the pool, and a library that cannot be loaded never leaves the
// overlay up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/commands/app/CmdAppAssetsCache.h"
#include "bingo/commands/app/CmdCoreLoadingScreenAddRemove.h"
#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/events/AssetsCacheEvent.h"
#include "bingo/events/BingoEvent.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/view/ViewPort.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"

namespace bingo {
namespace {

using platform::Value;
using platform::mvc::ClassRef;

// No library is really loaded here. Load requests are only collected, so each one stays open until
// a test calls its loadCallback or failCallback, which lets the tests look at the overlay in
// between.
class AppAssetsCacheTest : public core::testing::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        auto viewport = core::ViewPort::create(root, nullptr, stage, platform::display::Rectangle(0, 0, 1024, 768),
                                               platform::display::Rectangle(0, 0, 1024, 768), false);
        injector().mapValue<core::ViewPort>(viewport);
        auto settings = std::make_shared<BingoSettingsXML>();
        // The cache command gets its library addresses from these assets, with the second argument
        // put in front of each res_url. Settings and collection both resolve to art/common.json.
        settings->initialize(*platform::xml::XmlDocument::parse(R"(<settings><assets>
            <asset id="25" res_url="art/store.json"/><asset id="26" res_url="art/common.json"/>
            <asset id="24" res_url="art/summary.json"/><asset id="75" res_url="art/levelup.json"/>
            </assets></settings>)"),
                             "http://res/");
        injector().mapValue<BingoSettingsXML>(settings);
        injector().mapSingleton<core::AssetsClassPool>();
        auto& map = *context->commandMap();
        map.mapEvent(AssetsCacheEvent::CACHE, ClassRef::of<CmdAppAssetsCache>());
        // The real overlay command is mapped as well, so overlay() reads the counter that the
        // application itself keeps, not a test double.
        for (const char* type : {BingoEvent::LOADING_ANIMATION_ADD, BingoEvent::LOADING_ANIMATION_REMOVE})
            map.mapEvent(type, ClassRef::of<CmdCoreLoadingScreenAddRemove>());
        context->eventDispatcher()->addEventListener(
            core::LoadAssetEvent::LOAD_CLASSES, [this](platform::events::Event& e) {
                requests.push_back(static_cast<core::LoadAssetEvent&>(e).request());
            });
        // Defines one sprite symbol, whose definition stands in for whatever class a loaded
        // library would deliver.
        auto library = platform::art::ArtLibraryReader::readDocument(
            *platform::Json::parse(R"({"library": "cachetest", "symbols": {"CacheTestArt": {"kind": "Sprite"}}})"));
        platform::art::ClassSpace::application().define(library);
        art = Value::native(platform::art::ClassSpace::application().getDefinition("CacheTestArt"));
    }

    // Returns the index to pass to calls(). The counter is shared with the callback, so it stays
    // valid however late the callback runs.
    int ask(int type) {
        auto calls = std::make_shared<int>(0);
        dispatch(std::make_shared<AssetsCacheEvent>(type, platform::Callback([calls] { ++*calls; })));
        callCounters.push_back(calls);
        return static_cast<int>(callCounters.size()) - 1;
    }
    int calls(int asked) const { return *callCounters.at(asked); }
    std::string url(std::size_t i) const {
        return std::dynamic_pointer_cast<core::AssetClassesLoaderVO>(requests.at(i)->subVO)->file;
    }
    // Answers a library request with the art for its first linkage only.
    void answerFirstOnly(std::size_t i) {
        auto request = requests.at(i);
        const auto names = std::dynamic_pointer_cast<core::AssetClassesLoaderVO>(request->subVO)->linkageNames;
        Value classes = Value::array();
        Value linkages = Value::array();
        for (std::size_t n = 0; n < names.size(); ++n) {
            classes.push(n == 0 ? art : Value(nullptr));
            linkages.push(Value(names[n]));
        }
        request->loadCallback.call({linkages, classes, request->data});
    }
    int overlay() {
        auto counter = injector().getInstance<int>(CmdCoreLoadingScreenAddRemove::COUNTER_NAME);
        // Before the first overlay event there may be no counter to read, which counts as no
        // overlay.
        return counter ? *counter : 0;
    }
    std::shared_ptr<core::AssetsClassPool> pool() { return injector().getInstance<core::AssetsClassPool>(); }

    Value art;
    std::vector<std::shared_ptr<core::LoadAssetEventVO>> requests;
    std::vector<std::shared_ptr<int>> callCounters;
};

TEST_F(AppAssetsCacheTest, ALibraryIsLoadedOnceUnderTheOverlayThenAnsweredAtOnce) {
    const int store = ask(AssetsCacheEvent::TYPE_STORE);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(url(0), "http://res/art/store.json");
    EXPECT_EQ(overlay(), 1);
    // The caller waits while the library is loading; its callback runs only after the answer
    // below.
    EXPECT_EQ(calls(store), 0);
    answerFirstOnly(0);
    EXPECT_EQ(calls(store), 1);
    EXPECT_EQ(overlay(), 0);
    EXPECT_TRUE(pool()->getAsset(AssetsKeys::POPUP_STORE));
    EXPECT_FALSE(pool()->getAsset(AssetsKeys::POPUP_STORE_SLOT)) << "a class the library lacks stays unregistered";

    // The slot class is still missing from the pool, but only the first key decides, so the
    // callback runs inside ask() with no request made.
    const int again = ask(AssetsCacheEvent::TYPE_STORE);
    EXPECT_EQ(calls(again), 1);
    EXPECT_EQ(requests.size(), 1u) << "no download the second time";

    ask(AssetsCacheEvent::TYPE_SETTINGS);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(url(1), "http://res/art/common.json");
    answerFirstOnly(1);
    const int collection = ask(AssetsCacheEvent::TYPE_COLLECTION);
    EXPECT_EQ(calls(collection), 1) << "settings and collection share a library";
    EXPECT_EQ(requests.size(), 2u);

    // A type that the command does not know must not block the caller: it calls back at once,
    // requests nothing and leaves the overlay alone.
    const int unknown = ask(8);
    EXPECT_EQ(calls(unknown), 1);
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(overlay(), 0);
}

TEST_F(AppAssetsCacheTest, ALibraryThatFailsLowersTheOverlayAndIsAskedForAgainNextTime) {
    const int levelup = ask(AssetsCacheEvent::TYPE_LEVELUP);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(overlay(), 1);
    // On failure the overlay comes down and a line is logged, but the caller's callback is not
    // run.
    requests[0]->failCallback.call({Value("Error in loading library")});
    EXPECT_EQ(overlay(), 0) << "the overlay never stays up";
    EXPECT_EQ(calls(levelup), 0);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("library not loaded") != std::string::npos; }));

    const int summary = ask(AssetsCacheEvent::TYPE_GAME_SUMMARY);
    ASSERT_EQ(requests.size(), 2u);
    auto request = requests[1];
    // The load reports success but names no linkage and brings only null classes. That is handled
    // differently from a failure: the caller is called back, although nothing was registered.
    request->loadCallback.call({Value::array(), Value::array({Value(nullptr), Value(nullptr)}), request->data});
    EXPECT_EQ(calls(summary), 1) << "a library without its first linkage still calls back";
    // The first key is still absent from the pool, so a third request goes out in place of an
    // immediate answer.
    ask(AssetsCacheEvent::TYPE_GAME_SUMMARY);
    EXPECT_EQ(requests.size(), 3u) << "and is loaded again next time";
}

}  // namespace
}  // namespace bingo

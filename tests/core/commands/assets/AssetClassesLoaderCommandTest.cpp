/*
 * Runs class requests through the context's command map against library files in a temporary
 * folder. A test dispatches LOAD_CLASSES through request(), then turns the host and advances its
 * clock until the callback has stored something in a local variable. The cases cover how the
 * callback's parameter count shapes the answer, what happens when a file is missing or unreadable,
 * and that reloading is bounded. A last test uses AssetsClassPool on its own.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/commands/assets/AssetClassesLoaderCommand.h"
#include "core/commands/assets/AssetLoadCommand.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/assetsloader/AssetLoader.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/utils/Log.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/net/HttpClient.h"
#include "support/TempFolder.h"

namespace core::testing {

using platform::Callback;
using platform::Value;

// Class requests against library files in a local folder.
class AssetClassesLoaderCommandTest : public ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        // Both commands are mapped because a class request also needs the file itself to be
        // loaded.
        context->commandMap()->mapEvent(LoadAssetEvent::LOAD_BY_URL, ClassRef::of<AssetLoadCommand>());
        context->commandMap()->mapEvent(LoadAssetEvent::LOAD_CLASSES, ClassRef::of<AssetClassesLoaderCommand>());
        injector().mapSingleton<AssetLoader>();
        auto fetcher = std::make_shared<platform::net::ResourceFetcher>(http);
        fetcher->setLocalRoots({dir.path()});
        // The loader is a singleton, so the fetcher set here is the one the commands will use.
        injector().getInstance<AssetLoader>()->setFetcher(fetcher);
        // The library defines only CLS_TEST_A_2x, which makes CLS_TEST_B the missing class in the
        // tests. The stream is a temporary and closes at the end of the statement, so the file is
        // complete before it is requested.
        std::ofstream(dir.path() / "cls.swf") << R"({"symbols": {"CLS_TEST_A_2x": {"children": [{"name": "part"}]}}})";
        // The suffix is static and shared by all commands, so TearDown clears it to keep it from
        // reaching other tests.
        AssetClassesLoaderCommand::linkageSuffix = "_2x";
    }
    void TearDown() override {
        AssetClassesLoaderCommand::linkageSuffix.clear();
        ContextFixture::TearDown();
    }
    // Data and the failure callback are optional; a request without the latter is still answered
    // when its file is lost, with null classes.
    void request(const std::string& file, std::vector<std::string> names, Callback callback,
                 Value data = Value(nullptr), Callback failed = {}) {
        dispatch(std::make_shared<LoadAssetEvent>(LoadAssetEvent::LOAD_CLASSES,
                                                  std::make_shared<AssetClassesLoaderVO>(file, std::move(names), false),
                                                  std::move(callback), std::move(data), std::move(failed)));
    }
    void turns(int n) {
        for (int i = 0; i < n; ++i)
            host.turn();
    }

    testsupport::TempFolder dir;
    platform::net::HttpClient http;
};

TEST_F(AssetClassesLoaderCommandTest, ClassesAreLookedUpWithTheSuffixByTheCallbacksArity) {
    std::string file = (dir.path() / "cls.swf").string();
    Value names, classes, data;
    // Three parameters receive the names, the classes and the data passed with the request.
    request(file, {"CLS_TEST_A", "CLS_TEST_B"}, Callback([&](const Value& n, const Value& c, const Value& d) {
                names = n;
                classes = c;
                data = d;
            }),
            Value("mine"));
    int single = 0, pairs = 0;
    Value only;
    // One parameter receives the class itself instead of an array, which works for a single name.
    request(file, {"CLS_TEST_A"}, Callback([&](const Value& c) {
                ++single;
                only = c;
            }));
    request(file, {"CLS_TEST_A", "CLS_TEST_B"}, Callback([&](const Value&) { ++single; }));
    // The class does not exist, but a callback with two parameters is called all the same.
    request(file, {"CLS_TEST_B"}, Callback([&](const Value&, const Value&) { ++pairs; }));
    turns(3);
    ASSERT_TRUE(classes.isArray());
    EXPECT_EQ(names.toString(), "CLS_TEST_A,CLS_TEST_B");
    EXPECT_EQ(data.toString(), "mine");
    auto a = classes.at(0).native<platform::art::ArtClass>();
    ASSERT_TRUE(a);
    // The class found carries the suffix, while the names handed back are the ones requested.
    EXPECT_EQ(a->name(), "CLS_TEST_A_2x");
    // A missing class leaves a null in its place, so classes and names stay aligned by index.
    EXPECT_TRUE(classes.at(1).isNull());
    EXPECT_NE(Log::logTraces().find("ERRRRRRRRRRRRRRRR - CLS_TEST_B_2x"), std::string::npos);
    EXPECT_EQ(single, 1);  // a one-parameter callback for two names is never called
    EXPECT_TRUE(only.native<platform::art::ArtClass>());
    EXPECT_EQ(pairs, 1);
}

TEST_F(AssetClassesLoaderCommandTest, AFileThatNeverArrivesEndsInAnEmptyAnswerAfterBoundedReloads) {
    std::string file = (dir.path() / "gone.swf").string();
    int cleans = 0;
    // Each reload round first asks for the file to be cleaned from the cache, so counting these
    // events counts the rounds.
    context->eventDispatcher()->addEventListener(LoadAssetEvent::CLEAN_ASSET_FROM_CACHE,
                                                 [&](platform::events::Event&) { ++cleans; });
    Value classes;
    request(file, {"X"}, Callback([&](const Value& n, const Value& c) {
                (void)n;
                classes = c;
            }));
    // A default Value is undefined until the callback assigns it, which ends the loop early. The
    // 20 rounds keep the test from hanging if no answer comes.
    for (int i = 0; i < 20 && classes.isUndefined(); ++i) {
        turns(2);
        host.advance(2000);
    }
    ASSERT_TRUE(classes.isArray());
    // With no failure callback the answer has its usual shape, with a null for X.
    EXPECT_TRUE(classes.at(0).isNull());
    EXPECT_EQ(cleans, AssetClassesLoaderCommand::MAX_RELOAD_ROUNDS);
}

TEST_F(AssetClassesLoaderCommandTest, ARequesterWithAFailureCallbackLearnsOfTheLostFile) {
    std::string file = (dir.path() / "gone.swf").string();
    int answers = 0;
    Value reason;
    // The failure callback replaces the ordinary answer: the reason names the file, and the first
    // callback must stay silent.
    request(file, {"X"}, Callback([&](const Value&, const Value&) { ++answers; }), Value(nullptr),
            Callback([&](const Value& why) { reason = why; }));
    for (int i = 0; i < 20 && reason.isUndefined(); ++i) {
        turns(2);
        host.advance(2000);
    }
    EXPECT_EQ(answers, 0) << "a lost file is not answered as if it had come empty";
    ASSERT_TRUE(reason.isString());
    EXPECT_NE(reason.toString().find("gone.swf"), std::string::npos);
}

TEST_F(AssetClassesLoaderCommandTest, AnUnreadableLibraryIsCleanedAndFetchedABoundedNumberOfTimes) {
    const std::string file = (dir.path() / "broken.json").string();
    // The file exists and is valid JSON, so the loading succeeds and it is the reading of the
    // library that fails.
    std::ofstream(file) << R"({"symbols": {"X_2x": {"kind": "MovieClip", "frames": 0}}})";
    int cleans = 0;
    context->eventDispatcher()->addEventListener(LoadAssetEvent::CLEAN_ASSET_FROM_CACHE,
                                                 [&](platform::events::Event&) { ++cleans; });
    int answers = 0;
    Value reason;
    request(file, {"X"}, Callback([&](const Value&, const Value&) { ++answers; }), Value(nullptr),
            Callback([&](const Value& why) { reason = why; }));
    for (int i = 0; i < 20 && reason.isUndefined(); ++i) {
        turns(2);
        host.advance(2000);
    }
    // An unreadable file goes through the same number of rounds as one that never arrives, and its
    // requester is told only after them.
    EXPECT_EQ(cleans, AssetClassesLoaderCommand::MAX_RELOAD_ROUNDS);
    EXPECT_EQ(answers, 0);
    ASSERT_TRUE(reason.isString()) << "the requester hears of it in the end";
    EXPECT_NE(reason.toString().find("Unreadable art library"), std::string::npos);
}

TEST_F(AssetClassesLoaderCommandTest, TheClassPoolAnswersByKey) {
    AssetsClassPool pool;
    platform::art::ClassSpace space;
    space.define(platform::art::ArtLibraryReader::read(R"({"symbols": {"P": {}, "Q": {}}})"));
    // An unknown key gives an empty pointer, and so does a deleted one.
    EXPECT_FALSE(pool.getAsset("k"));
    pool.setAsset("k", space.getDefinition("P"));
    EXPECT_EQ(pool.getAsset("k")->name(), "P");
    // Setting a key again replaces its class.
    pool.setAsset("k", space.getDefinition("Q"));
    EXPECT_EQ(pool.getAsset("k")->name(), "Q");
    pool.deleteAsset("k");
    EXPECT_FALSE(pool.getAsset("k"));
}

}  // namespace core::testing

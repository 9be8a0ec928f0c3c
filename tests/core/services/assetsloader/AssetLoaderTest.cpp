/*
 * Checks the asset loader from the request to the callback: how many loads run at once, how
 * requests for one URL share a download, how failures are retried, and what object each kind of
 * file turns into. Tests start loads, pump the loop until the callbacks have filled local
 * variables, and compare these with the server's request counts and the announced events. Network
 * traffic takes real time, while retry pauses pass only when a test advances the virtual clock.
 * The second half uses a fixture with more routes, for file kinds and caching.
 */
#include "core/services/assetsloader/AssetLoaderFixture.h"

#include "core/services/assetsloader/AssetCaches.h"
#include "core/utils/Log.h"
#include "platform/art/ClassSpace.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/Bitmap.h"
#include "platform/render/PngEncoder.h"
#include "platform/xml/XmlDocument.h"

namespace core::testing {

using platform::Callback;
using platform::Value;

// Five different URLs make five batches: three take the places and two wait. The held route keeps
// the first three open, so the counts cannot change before the checks.
TEST_F(AssetLoaderFixture, ThreeLoadsRunAtOnceAndTheNextStartsWhenOneEnds) {
    std::vector<std::string> answered;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        loader->load(server.url(std::string("/held/") + name + ".txt"),
                     Callback([&](const Value& text) { answered.push_back(text.toString()); }), param());
    }
    EXPECT_EQ(loader->activeCount(), 3u);
    EXPECT_EQ(loader->waitingCount(), 2u);
    ASSERT_TRUE(pump([&] { return arrived == 3; }));
    // Gives a wrongly started fourth request time to reach the server; without the pause the check
    // could pass merely because the request was still on its way.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    host.turn();
    EXPECT_EQ(arrived, 3);  // the fourth has not been asked for
    released = true;
    ASSERT_TRUE(pump([&] { return answered.size() == 5; }));
    // Only the common prefix is compared, since any of the three running loads may end first.
    EXPECT_EQ(answered.front().substr(0, 5), "held ");
    // One announcement is made per URL, which gives five here.
    EXPECT_EQ(announced.size(), 5u);
    EXPECT_EQ(announced[0].type, AssetLoaderEvent::LOAD_COMPLETE);
    EXPECT_EQ(loader->activeCount() + loader->waitingCount(), 0u);
}

// The first two requests join one batch and are answered in the order they were made. The third
// has a different URL because of its query string, so it is fetched separately.
TEST_F(AssetLoaderFixture, OneDownloadPerUrlAnswersEveryRequesterInOrder) {
    std::vector<std::string> order;
    std::string url = server.url("/text/one.txt");
    loader->load(url, Callback([&](const Value& t) { order.push_back("first " + t.toString()); }), param());
    loader->load(url, Callback([&](const Value& t) { order.push_back("second " + t.toString()); }), param());
    loader->load(url + "?v=2", Callback([&](const Value&) { order.push_back("query"); }), param());
    ASSERT_TRUE(pump([&] { return order.size() == 3; }));
    EXPECT_EQ(requestsTo("/text/one.txt"), 2u);  // the query string makes its own download
    std::vector<std::string> sameUrl;
    // The query download runs side by side with the other, so its answer may land anywhere in the
    // list; it is taken out before the order is compared.
    for (const auto& o : order) {
        if (o != "query") sameUrl.push_back(o);
    }
    EXPECT_EQ(sameUrl, (std::vector<std::string>{"first text one", "second text one"}));
}

// The number of parameters a callback declares decides what it receives. With one it gets the
// result, with two also the data of its param. A callback that declares none is not called at all,
// which is why three entries are expected from four requests.
TEST_F(AssetLoaderFixture, CallbacksGetAsManyArgumentsAsTheyDeclare) {
    std::string url = server.url("/text/args.txt");
    std::vector<std::string> calls;
    Value data = Value::object();
    data.set("tag", "mine");
    loader->load(url, Callback([&] { calls.push_back("zero"); }), param());
    loader->load(url, Callback([&](const Value& r) { calls.push_back("one " + r.toString()); }), param());
    loader->load(url, Callback([&](const Value& r, const Value& d) {
                     calls.push_back("two " + r.toString() + " " + d.get("tag").toString());
                 }),
                 param(data));
    // This param carries null data, so the second argument is the param object itself instead.
    loader->load(url, Callback([&](const Value&, const Value& d) {
                     auto vo = d.native<AssetLoaderParamVO>();
                     calls.push_back(std::string("two-param ") + (vo ? "vo" : "none"));
                 }),
                 param());
    ASSERT_TRUE(pump([&] { return calls.size() == 3; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"one text args", "two text args mine", "two-param vo"}));
}

// Three requesters share one batch, so the server sees three requests in total: the first, one
// after 2000 ms and one after 4000 ms. Failure callbacks follow the same parameter rule as
// results, and the one with no parameters stays silent.
TEST_F(AssetLoaderFixture, AFailingUrlIsTriedTwiceMoreTwoSecondsApartThenFails) {
    std::string url = server.url("/missing.txt");
    std::vector<std::string> failures;
    loader->load(url, {}, param(Value(nullptr), true), Callback([&](const Value& reason, const Value& p) {
                     failures.push_back(reason.get("type").toString() + (p.native<AssetLoaderParamVO>() ? " vo" : ""));
                 }));
    loader->load(url, {}, param(Value(nullptr), false), Callback([&](const Value&) { failures.push_back("one"); }));
    loader->load(url, {}, param(), Callback([&] { failures.push_back("zero"); }));
    // Waiting for the request count alone is not enough: the server counts a request before the
    // client has handled its answer. The clock may move only once the client is idle, or the retry
    // pause would start later than the test assumes.
    ASSERT_TRUE(pump([&] { return http.pending() == 0 && requestsTo("/missing.txt") == 1; }));
    // At 1999 ms nothing may be sent, and the next millisecond brings the second request. The
    // settle call gives an early one time to arrive.
    host.advance(1999);
    settle();
    EXPECT_EQ(requestsTo("/missing.txt"), 1u);
    host.advance(1);
    ASSERT_TRUE(pump([&] { return requestsTo("/missing.txt") == 2 && http.pending() == 0; }));
    EXPECT_NE(Log::logTraces().find("Retrying Asset Load. Retry Count - 1, URL - " + url), std::string::npos);
    EXPECT_TRUE(failures.empty());
    host.advance(2000);
    ASSERT_TRUE(pump([&] { return failures.size() == 2; }));
    EXPECT_EQ(requestsTo("/missing.txt"), 3u);
    EXPECT_NE(Log::logTraces().find("Retry Count - 2, URL - " + url), std::string::npos);
    EXPECT_EQ(failures, (std::vector<std::string>{"ioError vo", "one"}));
    // The batch announces its failure once, however many requesters it had, and not after the
    // attempts in between.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].type, AssetLoaderEvent::LOAD_FAIL);
    EXPECT_EQ(announced[0].data.get("url").toString(), url);
    EXPECT_FALSE(announced[0].data.get("reloadOnFail").toBool());  // one requester did not allow it
    // After the third attempt the URL is given up, so more time brings no fourth request.
    host.advance(10000);
    settle();
    EXPECT_EQ(requestsTo("/missing.txt"), 3u);
}

TEST_F(AssetLoaderFixture, ARequestThatJoinsDuringARetryPauseGetsTheFinalAnswer) {
    std::string url = server.url("/missing.txt");
    int failed = 0;
    loader->load(url, {}, param(), Callback([&](const Value&) { ++failed; }));
    ASSERT_TRUE(pump([&] { return http.pending() == 0 && requestsTo("/missing.txt") == 1; }));
    // Joins while the batch is between attempts. No download of its own is started: the total
    // still goes from 1 to 2 and 3 in the loop below.
    loader->load(url, {}, param(), Callback([&](const Value&) { ++failed; }));
    for (int i = 0; i < 2; ++i) {
        host.advance(2000);
        ASSERT_TRUE(pump([&] { return requestsTo("/missing.txt") == std::size_t(i + 2) && http.pending() == 0; }));
    }
    // The return value is ignored on purpose, as the next check reports the actual count if the
    // time runs out.
    pump([&] { return failed == 2; });
    EXPECT_EQ(failed, 2);
    ASSERT_EQ(announced.size(), 1u);
    // Both requesters allow a reload here, so the announced flag is true, unlike in the test above
    // where one of them did not.
    EXPECT_TRUE(announced[0].data.get("reloadOnFail").toBool());
}

// Batches that can never answer free their place, so three of them do not stop all loading.
TEST_F(AssetLoaderFixture, BrokenBatchesFreeTheirPlace) {
    int failures = 0;
    std::vector<std::string> answers;
    // An empty URL cannot be fetched, so this load goes to its failure callback and the success
    // callback never adds "empty".
    loader->load("", Callback([&](const Value&) { answers.push_back("empty"); }), param(),
                 Callback([&](const Value&) { ++failures; }));
    for (const char* name : {"x", "y"}) {
        loader->load(server.url(std::string("/text/") + name + ".txt"),
                     Callback([&](const Value&) { throw std::runtime_error("requester failed"); }), param());
    }
    loader->load(server.url("/text/z.txt"), Callback([&](const Value& t) { answers.push_back(t.toString()); }),
                 param());
    // z may be answered before x and y: wait until every place is free again.
    ASSERT_TRUE(pump([&] { return answers.size() == 1 && loader->activeCount() == 0; }));
    EXPECT_EQ(answers[0], "text z");
    EXPECT_EQ(failures, 1);
    EXPECT_NE(Log::logTraces().find("requester failed"), std::string::npos);
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced[0].type, AssetLoaderEvent::LOAD_FAIL);
    // The flag is false although param() allows a reload by default.
    EXPECT_FALSE(announced[0].data.get("reloadOnFail").toBool());
}

// A loader kept only by the command whose callback waits on it: the answer frees it, and the
// loader must not touch itself after that.
TEST_F(AssetLoaderFixture, ALoaderHeldOnlyByItsRequesterEndsTheBatchBeforeItGoes) {
    // The injector's instantiate builds a loader apart from the mapped singleton, so the fixture's
    // own loader pointer does not keep this one alive.
    auto owned =
        std::dynamic_pointer_cast<AssetLoader>(injector().instantiate(platform::mvc::ClassRef::of<AssetLoader>()));
    ASSERT_TRUE(owned);
    owned->setFetcher(std::make_shared<platform::net::ResourceFetcher>(http));
    std::weak_ptr<AssetLoader> watch = owned;
    std::string answer;
    // The lambda holds a copy of owned, so loader and callback keep each other alive until the
    // batch lets go of the callback.
    owned->load(server.url("/text/owned.txt"), Callback([&answer, owned](const Value& t) { answer = t.toString(); }),
                param());
    // Drops the last reference outside that circle. From here on only the pending request keeps
    // the loader.
    owned.reset();
    ASSERT_FALSE(watch.expired()) << "its own request keeps it";
    ASSERT_TRUE(pump([&] { return !answer.empty(); }));
    EXPECT_EQ(answer, "text owned");
    // The loader may outlive the callback for a moment, so its end is waited for rather than
    // checked right away.
    ASSERT_TRUE(pump([&] { return watch.expired(); })) << "freed once the batch has ended";
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].type, AssetLoaderEvent::LOAD_COMPLETE);
}

// Adds one route per kind of file, plus broken JSON and XML. The answers are small enough to be
// compared in full.
class AssetKindsFixture : public AssetLoaderFixture {
protected:
    void setUpRoutes() override {
        server.get("/data.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"a": 1})", "application/json");
        });
        server.get("/bad.json",
                   [](const httplib::Request&, httplib::Response& res) { res.set_content("{oops", "text/plain"); });
        server.get("/doc.xml", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<root><item id='1'/></root>", "text/xml");
        });
        server.get("/bad.xml",
                   [](const httplib::Request&, httplib::Response& res) { res.set_content("<root>", "text/xml"); });
        // The picture is encoded when it is requested: 4 by 4 pixels, all opaque green.
        server.get("/pic.png", [](const httplib::Request&, httplib::Response& res) {
            platform::display::BitmapData pixels(4, 4, true, 0xFF00FF00);
            auto png = platform::render::PngEncoder::encode(pixels);
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        // In this codebase the library body is a JSON description whose symbols object names the
        // definitions to register.
        server.get("/art/lib.swf", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"symbols": {"LOADER_TEST_SYMBOL_2x": {}}})", "application/octet-stream");
        });
        server.get("/blob.bin", [](const httplib::Request&, httplib::Response& res) {
            // The text is passed as a C string, which ends at the first zero byte, so the sample
            // bytes must not contain one.
            res.set_content("\x01\x02\x03", "application/octet-stream");
        });
    }
};

TEST_F(AssetKindsFixture, EachKindOfFileAnswersWithItsObject) {
    // The values start out undefined, which is how the pump conditions below tell an answer that
    // has not come from one that has.
    Value json, badJson, xml, bytes;
    int xmlFailures = 0;
    loader->load(server.url("/data.json"), Callback([&](const Value& v) { json = v; }), param());
    loader->load(server.url("/bad.json"), Callback([&](const Value& v) { badJson = v; }), param());
    loader->load(server.url("/doc.xml"), Callback([&](const Value& v) { xml = v; }), param());
    ASSERT_TRUE(pump([&] { return !json.isUndefined() && !badJson.isUndefined() && !xml.isUndefined(); }));
    EXPECT_EQ(json.get("a").toInt(), 1);
    // JSON that cannot be parsed is not a failure: the requester gets an empty object. Broken XML,
    // further down, does go to the failure callback.
    EXPECT_TRUE(badJson.isObject());
    EXPECT_TRUE(badJson.keys().empty());
    auto document = platform::xml::XmlDocument::from(xml);
    ASSERT_TRUE(document);
    EXPECT_STREQ(document->root().name(), "root");

    loader->load(server.url("/bad.xml"), {}, param(), Callback([&](const Value&) { ++xmlFailures; }));
    // Starts at a value the file cannot have, so the 3 checked later must have been set by the
    // callback.
    std::size_t length = 99;
    loader->load(server.url("/blob.bin"), Callback([&](const Value& v) {
                     bytes = v;
                     // The size is taken inside the callback, because the array is emptied after
                     // the callbacks return.
                     length = v.bytes()->size();
                 }),
                 param());
    ASSERT_TRUE(pump([&] { return xmlFailures == 1 && !bytes.isUndefined(); }));
    EXPECT_EQ(length, 3u);
    EXPECT_TRUE(bytes.bytes()->empty());    // emptied once the callbacks returned
    EXPECT_EQ(requestsTo("/bad.xml"), 1u);  // data that cannot be read is not fetched again
}

// Requesters of one download get separate Bitmap objects, since a display object can have only one
// parent, while both refer to the same BitmapData. A later load is served from the cache and
// receives the first of these Bitmaps again.
TEST_F(AssetKindsFixture, PicturesShareTheirPixelsAndComeFromTheCacheLater) {
    std::vector<std::shared_ptr<platform::display::Bitmap>> bitmaps;
    auto keep = Callback([&](const Value& v) {
        bitmaps.push_back(platform::art::DisplayHandle::unwrapAs<platform::display::Bitmap>(v));
    });
    std::string url = server.url("/pic.png");
    loader->load(url, keep, param());
    loader->load(url, keep, param());
    ASSERT_TRUE(pump([&] { return bitmaps.size() == 2; }));
    ASSERT_TRUE(bitmaps[0] && bitmaps[1]);
    EXPECT_NE(bitmaps[0], bitmaps[1]);
    EXPECT_EQ(bitmaps[0]->bitmapData(), bitmaps[1]->bitmapData());
    EXPECT_TRUE(bitmaps[1]->smoothing());

    loader->load(url, keep, param());  // answered inside the call, from the cache
    // There is no pump before this check, which proves that a cached answer arrives before load
    // returns.
    ASSERT_EQ(bitmaps.size(), 3u);
    EXPECT_EQ(bitmaps[2], bitmaps[0]);
    EXPECT_EQ(requestsTo("/pic.png"), 1u);
    EXPECT_NE(Log::logTraces().find("Loading From Cache ======= " + url), std::string::npos);
}

// Two contexts in one process keep their own caches; one handed the caches of another, as the
// game root hands its own to every context it starts, answers from them.
TEST_F(AssetKindsFixture, ContextsShareCachesOnlyWhenHandedThem) {
    const std::string url = server.url("/pic.png");
    // Sets up a loader in the given context and loads the picture once. The fromCache argument
    // says whether the answer must already be there when load returns; otherwise the pump waits
    // for the download.
    auto loadIn = [&](BaseContext& in, bool fromCache) {
        in.commandMap()->mapEvent(GetInjectorEvent::GET, ClassRef::of<GetInjectorCommand>());
        in.injector()->mapSingleton<AssetLoader>();
        auto own = in.injector()->getInstance<AssetLoader>();
        own->setFetcher(std::make_shared<platform::net::ResourceFetcher>(http));
        bool loaded = false;
        own->load(url, Callback([&](const Value&) { loaded = true; }), param());
        EXPECT_EQ(loaded, fromCache);
        EXPECT_TRUE(pump([&] { return loaded; }));
        own->cleanUp();
    };
    bool loaded = false;
    // Fills the caches of the fixture's context, with the first of the two requests counted below.
    loader->load(url, Callback([&](const Value&) { loaded = true; }), param());
    ASSERT_TRUE(pump([&] { return loaded; }));

    BaseContext second(std::make_shared<platform::display::Sprite>(), false);
    loadIn(second, false);
    EXPECT_EQ(requestsTo("/pic.png"), 2u);

    BaseContext reloaded(std::make_shared<platform::display::Sprite>(), false);
    // The caches are mapped before loadIn creates and uses the loader, so that it finds these
    // instead of caches of its own. The request count therefore stays at 2.
    reloaded.injector()->mapValue<AssetCaches>(AssetCaches::of(context->injector()));
    loadIn(reloaded, true);
    EXPECT_EQ(requestsTo("/pic.png"), 2u);
}

// Loading a library defines its symbols in the application's class space. Unlike pictures, a
// library is not answered from a cache, so the second load makes a second request.
TEST_F(AssetKindsFixture, LibrariesRegisterTheirSymbolsAndAreFetchedAgain) {
    int loaded = 0;
    std::string url = server.url("/art/lib.swf");
    loader->load(url, Callback([&](const Value&) { ++loaded; }), param());
    ASSERT_TRUE(pump([&] { return loaded == 1; }));
    EXPECT_TRUE(platform::art::ClassSpace::application().hasDefinition("LOADER_TEST_SYMBOL_2x"));
    loader->load(url, Callback([&](const Value&) { ++loaded; }), param());
    ASSERT_TRUE(pump([&] { return loaded == 2; }));
    EXPECT_EQ(requestsTo("/art/lib.swf"), 2u);
}

// The load type wins over the file extension: a .json file that would otherwise be parsed arrives
// as raw bytes.
TEST_F(AssetKindsFixture, BinaryLoadTypeForcesBytes) {
    Value result;
    loader->load(server.url("/data.json"), Callback([&](const Value& v) {
                     result = v;
                     // The text {"a": 1} has 8 characters. The size must be checked here, as the
                     // array no longer has its contents after the callbacks.
                     EXPECT_EQ(v.bytes()->size(), 8u);
                 }),
                 param(Value(nullptr), true, AssetLoader::LOAD_TYPE_BINARY, true));
    ASSERT_TRUE(pump([&] { return !result.isUndefined(); }));
    EXPECT_TRUE(result.isByteArray());
}

}  // namespace core::testing

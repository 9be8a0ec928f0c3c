// The device asset chain against a fixture pack, packed folder and cache folder and a loopback
// HTTP server: which source answers, how the cache reads queue, and what a file name from a URL
// may never reach.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bingo/device/assets/Assets.h"
#include "bingo/device/assets/BingoAirDynamicAssetsPack.h"
#include "bingo/device/commands/AssetFileCache.h"
#include "bingo/device/commands/CmdAssetCleanAir.h"
#include "bingo/device/commands/CmdAssetLoadAir.h"
#include "bingo/platform/BingoPlatform.h"
#include "bingo/root/BingoAirSettings.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/assetsloader/AssetLoader.h"
#include "core/services/assetsloader/AssetLoaderParamVO.h"
#include "core/utils/HttpLoads.h"
#include "platform/crypto/Md5.h"
#include "platform/sound/Sound.h"
#include "platform/storage/SharedObject.h"
#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"

namespace bingo {
namespace {

namespace fs = std::filesystem;
using platform::Value;
using platform::mvc::ClassRef;

// The stream is a temporary that closes at the end of its statement, so the text is on disk when
// the function returns. Missing parent folders are made first.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Reads in binary so that documents can be compared byte for byte; a file that cannot be opened
// reads as an empty string.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lays out every source the chain can use inside one temporary folder, plus a loopback server for
// the network. The JSON files carry their origin in "from", so a test can tell which source
// answered from the asset alone.
class DeviceAssetChainTest : public core::testing::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        // These settings are static and outlive the test, so they are saved here before being
        // redirected. builtPack is also where mapPack copies its line from.
        builtPack = Assets::folder();
        savedAppFolder = BingoPlatform::appFolder;
        savedStorage = platform::storage::SharedObject::storageFolder();
        BingoPlatform::appFolder = (files.path() / "app").string();
        platform::storage::SharedObject::setStorageFolder(files.path() / "storage");
        // Must be off for most tests, or the first request would delete the cache files written
        // below.
        BingoAirSettings::CLEAR_CACHED_ASSETS = false;

        // The packed and cache folders end in the same fnal/fnal_1x2x path; only the root above
        // them differs, the app folder or the storage folder.
        packed = files.path() / "app" / "fnal" / "fnal_1x2x";
        cache = files.path() / "storage" / "cache" / "fnal" / "fnal_1x2x";
        write(packed / "packed.json", R"({"from": "packed"})");
        // Present in the packed folder but not decodable, so a request for it has to go on to the
        // server, which answers the same name with a real picture.
        write(packed / "broken.png", "not a picture");
        write(cache / "cached.json", R"({"from": "cache"})");
        // This file and the next lie outside the asset folders, and link.json in the cache points
        // at the first. If "outside" ever comes back as an answer, a name or a link has led out of
        // its folder.
        write(files.path() / "app" / "outside.json", R"({"from": "outside"})");
        write(files.path() / "storage" / "cache" / "outside.json", R"({"from": "outside"})");
        fs::create_symlink(files.path() / "app" / "outside.json", cache / "link.json");

        // The pattern is matched against the path without the query, so a request with ?v=2 still
        // gives the bare name. Names other than the two special ones get the "remote" document.
        server.get("/res/fnal/(.+)", [](const httplib::Request& req, httplib::Response& res) {
            const std::string name = req.matches[1].str();
            if (name == "broken.png") {
                res.set_content(readAll(fs::path(BINGO_SOURCE_DIR) / "assets/art/rooms/room_1.png"), "image/png");
            } else if (name == "missing.json") {
                res.status = 404;
            } else {
                res.set_content(R"({"from": "remote"})", "application/json");
            }
        });
        server.start();

        injector().mapSingleton<core::AssetLoader>();
        // The loader may read local files only below the roots given here, so the temporary folder
        // has to be listed for the packed and cached files to load.
        injector().getInstance<core::AssetLoader>()->fetcher().setLocalRoots({files.path()});
        context->commandMap()->mapEvent(core::LoadAssetEvent::LOAD_BY_URL, ClassRef::of<CmdAssetLoadAir>());
        context->commandMap()->mapEvent(core::LoadAssetEvent::CLEAN_ASSET_FROM_CACHE, ClassRef::of<CmdAssetCleanAir>());
    }
    void TearDown() override {
        Assets::setFolder(builtPack);
        BingoPlatform::appFolder = savedAppFolder;
        platform::storage::SharedObject::setStorageFolder(savedStorage);
        ContextFixture::TearDown();
    }

    // A pack holding one voice line, copied from the one the build generated.
    bool mapPack() {
        // Returns false and maps nothing when the build made no voice line, which leaves the
        // caller to skip or to leave out its pack case.
        const fs::path line = builtPack / "female_new_1" / "b1.mp3";
        if (!fs::exists(line)) return false;
        fs::create_directories(files.path() / "pack" / "female_new_1");
        fs::copy_file(line, files.path() / "pack" / "female_new_1" / "b1.mp3");
        Assets::setFolder(files.path() / "pack");
        injector().mapValue<Value>(
            std::make_shared<Value>(Value::native(std::make_shared<BingoAirDynamicAssetsPack>())),
            CmdAssetLoadAir::DYNAMIC_ASSET_BUNDLE_KEY);
        return true;
    }
    std::string remote(const std::string& name) const { return server.url("/res/fnal/" + name); }
    int remoteRequests() const { return static_cast<int>(server.requests().size()); }
    AssetFileCache& reads() { return *AssetFileCache::of(context->injector()); }

    // What became of one request. Neither flag set means it is still pending.
    struct Answer {
        bool answered = false;
        bool failed = false;
        Value asset;
    };
    // Sends the request and returns at once. Both callbacks hold the answer by shared pointer, so
    // it stays valid if they run after this function has returned.
    std::shared_ptr<Answer> load(const std::string& url) {
        auto answer = std::make_shared<Answer>();
        dispatch(std::make_shared<core::LoadAssetEvent>(
            core::LoadAssetEvent::LOAD_BY_URL, std::make_shared<core::AssetLoadEventVO>(url),
            platform::Callback([answer](const Value& asset) {
                answer->answered = true;
                answer->asset = asset;
            }),
            Value(nullptr), platform::Callback([answer](const Value&) { answer->failed = true; })));
        return answer;
    }
    // Steps the fixture's clock and drains the HTTP client in turn, since an answer may need
    // either. It gives up after 400 steps of 20, that is 8000 on the fixture's clock, and then
    // returns false.
    bool settle(const std::shared_ptr<Answer>& answer) {
        for (int i = 0; i < 400 && !answer->answered && !answer->failed; ++i) {
            host.advance(20);
            testsupport::LoopbackHttpServer::drain(core::HttpLoads::httpClient());
        }
        return answer->answered || answer->failed;
    }
    // Turns an answer into the name of its source. Failure is tested first because a failed
    // request has no asset to look at; a sound can only be the pack's line, an object names its
    // own origin, and any other value that is not null counts as a picture.
    static std::string from(const Answer& answer) {
        if (answer.failed) return "failed";
        if (answer.asset.native<platform::sound::Sound>()) return "pack";
        if (answer.asset.isObject()) return answer.asset.get("from").toString();
        return answer.asset.isNullish() ? "nothing" : "picture";
    }

    testsupport::TempFolder files;
    testsupport::LoopbackHttpServer server;
    fs::path builtPack, savedStorage, packed, cache;
    std::string savedAppFolder;
};

TEST_F(DeviceAssetChainTest, EachSourceAnswersInTurnAndNamesNeverLeaveTheirFolder) {
    // The other cases do not depend on the voice pack, so they run without it and the skip is
    // reported only at the end.
    const bool withPack = mapPack();
    struct Case {
        std::string url;
        std::string source;
        bool network;
    };
    std::vector<Case> cases = {
        {remote("packed.json"), "packed", false},
        {remote("packed.json?v=7"), "packed", false},
        // Packed but unreadable: fetched from the address it came with, query included.
        {remote("broken.png?v=2"), "picture", true},
        {remote("cached.json"), "cache", false},
        {remote("remote.json"), "remote", true},
        {remote("missing.json"), "failed", true},
        {remote("female_new_1/b76.mp3"), "failed", true},
        // Traversal, absolute names and links out are refused by the local sources.
        {remote("..%2Foutside.json"), "remote", true},
        {server.url("/res/fnal/../outside.json"), "failed", false},
        {"fnal//" + (files.path() / "app" / "outside.json").string(), "failed", false},
        {remote("link.json"), "remote", true},
    };
    if (withPack) cases.insert(cases.begin(), Case{remote("female_new_1/b1.mp3?v=3"), "pack", false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The server's request list grows through the whole loop, so each case compares it with
        // the count taken just before.
        const int before = remoteRequests();
        auto answer = load(c.url);
        ASSERT_TRUE(settle(answer));
        EXPECT_EQ(from(*answer), c.source);
        EXPECT_EQ(remoteRequests() > before, c.network);
    }
    // Refused and failed requests must give their read slot back too, or the queue would slowly
    // fill up.
    EXPECT_EQ(reads().runningReads(), 0u);
    // The broken packed picture must leave a trace in the log even though the server made up for
    // it.
    EXPECT_NE(
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& l) { return l.find("Failed to load packed asset") != std::string::npos; }),
        lines.end());
    if (!withPack) GTEST_SKIP() << "the build generated no voice pack (espeak-ng, sox or lame missing)";
}

TEST_F(DeviceAssetChainTest, NameRulesAndTheFolderGuard) {
    // The name starts after the last "fnal/", so the earlier one in this address is passed over,
    // and the query is dropped. Without that marker the address comes back whole, query included,
    // as the next line shows.
    EXPECT_EQ(CmdAssetLoadAir::fileNameOf("http://h/fnal/x/fnal/female_new_1/b1.mp3?v=3&w=1"), "female_new_1/b1.mp3");
    EXPECT_EQ(CmdAssetLoadAir::fileNameOf("http://h/art/hud.json?v=1"), "http://h/art/hud.json?v=1");
    // The cache name starts after "reso/" when the address has it, which keeps the 2048 folder;
    // otherwise only the last part of the path is left.
    EXPECT_EQ(CmdAssetLoadAir::cacheNameOf("http://h/reso/2048/hud.json?v=1"), "2048/hud.json");
    EXPECT_EQ(CmdAssetLoadAir::cacheNameOf("http://h/art/hud.json?v=1"), "hud.json");
    const fs::path root = files.path() / "app";
    // The third name goes down one folder before climbing two, so looking at its start alone would
    // not catch it. The last uses backslashes, which are separators on some systems.
    for (const std::string bad : {"", "../outside.json", "a/../../outside.json", "/etc/passwd", "a\\..\\b"})
        EXPECT_FALSE(CmdAssetLoadAir::resolveUnder(root, bad)) << bad;
    // The expected root is made canonical as well, because the temporary folder may itself be
    // reached through a link.
    EXPECT_EQ(CmdAssetLoadAir::resolveUnder(root, "fnal/fnal_1x2x/packed.json"),
              fs::weakly_canonical(root) / "fnal/fnal_1x2x/packed.json");
    // Nothing in this name looks wrong; it can be refused only by following the link and seeing
    // where its target lies.
    EXPECT_FALSE(CmdAssetLoadAir::resolveUnder(cache, "link.json")) << "a link that leads out";
}

TEST_F(DeviceAssetChainTest, PackAnswersByTheCallbacksParameters) {
    if (!mapPack()) GTEST_SKIP() << "the build generated no voice pack";
    const std::string url = remote("female_new_1/b1.mp3?v=3");
    Value seenSecond;
    int calls = 0;
    // The pack answers during dispatch, so each check below can read the result right after ask,
    // without settle.
    auto ask = [&](platform::Callback callback, Value data) {
        dispatch(std::make_shared<core::LoadAssetEvent>(core::LoadAssetEvent::LOAD_BY_URL,
                                                        std::make_shared<core::AssetLoadEventVO>(url), callback, data));
    };
    ask(platform::Callback([&](const Value& asset, const Value& second) {
            ++calls;
            EXPECT_TRUE(asset.native<platform::sound::Sound>());
            seenSecond = second;
        }),
        Value(nullptr));
    // Without request data the callback's second argument is the loader's own parameter object;
    // with data, as in the next request, it is that data.
    auto param = seenSecond.native<core::AssetLoaderParamVO>();
    ASSERT_TRUE(param) << "no request data: the param object";
    // Tested apart from its value: the pack sets linkages to null for a sound, which is not the
    // same as leaving it out.
    EXPECT_TRUE(param->data.has("linkages"));
    EXPECT_TRUE(param->data.get("linkages").isNull());
    Value mine = Value::object();
    mine.set("mine", 1);
    ask(platform::Callback([&](const Value&, const Value& second) {
            ++calls;
            seenSecond = second;
        }),
        mine);
    EXPECT_EQ(seenSecond.get("mine").toInt(), 1) << "the request data itself";
    ask(platform::Callback([&] { ++calls; }), Value(nullptr));
    // Still 2 after three requests, one for each callback that takes parameters.
    EXPECT_EQ(calls, 2) << "a callback without parameters is not called, and the request still ends";
    EXPECT_EQ(remoteRequests(), 0);
}

TEST_F(DeviceAssetChainTest, AtMostFourCacheReadsAtOnceInQueueOrder) {
    std::vector<std::string> order;
    for (int i = 1; i <= 6; ++i) {
        // The raw strings are joined around the number, so the first file reads {"from": "1"}. Its
        // value later shows in which order the reads finished.
        write(cache / ("c" + std::to_string(i) + ".json"), R"({"from": ")" + std::to_string(i) + R"("})");
        dispatch(std::make_shared<core::LoadAssetEvent>(
            core::LoadAssetEvent::LOAD_BY_URL,
            std::make_shared<core::AssetLoadEventVO>(remote("c" + std::to_string(i) + ".json")),
            platform::Callback([&order](const Value& asset) { order.push_back(asset.get("from").toString()); })));
    }
    // Checked before the clock moves: dispatch starts reads without finishing them, so of six
    // requests four run and two wait.
    EXPECT_EQ(reads().runningReads(), 4u);
    EXPECT_EQ(reads().waitingReads(), 2u);
    host.advance(20);
    EXPECT_EQ(order.size(), 4u);
    // The first step finishes four reads and starts the two that waited, so two run and none wait.
    // The second step finishes those.
    EXPECT_EQ(reads().runningReads(), 2u) << "each completion started one waiting read";
    host.advance(20);
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(reads().runningReads() + reads().waitingReads(), 0u);
    EXPECT_EQ(remoteRequests(), 0);
}

TEST_F(DeviceAssetChainTest, TheDeviceBuildEmptiesTheCacheAtTheFirstRequest) {
    // Set after SetUp wrote the cache files and before the first request, the moment at which the
    // cache is emptied.
    BingoAirSettings::CLEAR_CACHED_ASSETS = true;
    auto answer = load(remote("cached.json"));
    ASSERT_TRUE(settle(answer));
    // The cached copy would have answered "cache"; with it gone, the request goes on to the
    // server.
    EXPECT_EQ(from(*answer), "remote");
    EXPECT_FALSE(fs::exists(cache / "cached.json"));
    EXPECT_TRUE(fs::exists(files.path() / "app" / "outside.json")) << "the link's target stays";
    BingoAirSettings::CLEAR_CACHED_ASSETS = false;
}

TEST_F(DeviceAssetChainTest, CleaningDeletesOnlyInsideTheCacheFolder) {
    write(cache / "lib.json", "{}");
    // A clean request carries no load object; the address travels in the event data under assetVO.
    auto clean = [&](const std::string& url) {
        Value data = Value::object();
        data.set("assetVO",
                 Value::native(std::make_shared<core::AssetClassesLoaderVO>(url, std::vector<std::string>{}, false)));
        dispatch(std::make_shared<core::LoadAssetEvent>(core::LoadAssetEvent::CLEAN_ASSET_FROM_CACHE, nullptr,
                                                        platform::Callback(), data));
    };
    // The query is not part of the file name, so this deletes lib.json.
    clean(remote("lib.json?v=4"));
    EXPECT_FALSE(fs::exists(cache / "lib.json"));
    clean(remote("../outside.json"));
    clean(remote("link.json"));
    // Cleaning a file that is not there must pass quietly; the count at the end allows no deletion
    // error for it or for the names before it.
    clean(remote("gone.json"));
    EXPECT_TRUE(fs::exists(files.path() / "storage" / "cache" / "outside.json"));
    EXPECT_TRUE(fs::exists(files.path() / "app" / "outside.json")) << "a link is never followed out";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Error in deleting file") != std::string::npos; }),
              0);
}

}  // namespace
}  // namespace bingo

namespace bingo {
namespace {

// The documents the app ships packed, as (source path, packed name): the offline modes document
// and every room configuration the settings document names. The settings name each as "fnal/" +
// its packed name (the MD5 of its source path), so that the app answers it from the packed copy.
std::vector<std::pair<std::string, std::string>> packedDocuments() {
    const std::filesystem::path assets = std::filesystem::path(BINGO_SOURCE_DIR) / "assets";
    // Maps each packed name back to its source path. The hash is taken over the path relative to
    // assets, such as "offline/offlineModes.json", not over the file's content, so editing a
    // document keeps its packed name while moving it changes it.
    std::map<std::string, std::string> sources{
        {platform::crypto::Md5::hex("offline/offlineModes.json") + ".json", "offline/offlineModes.json"}};
    for (const auto& entry : std::filesystem::directory_iterator(assets / "rooms")) {
        const std::string source = "rooms/" + entry.path().filename().string();
        if (entry.path().extension() == ".json") sources[platform::crypto::Md5::hex(source) + ".json"] = source;
    }
    auto settings = platform::xml::XmlDocument::parse(readAll(assets / "settings/game_setup.xml"));
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& asset : settings->root().select_nodes("//asset")) {
        const std::string id = asset.node().attribute("id").value();
        const std::string url = asset.node().attribute("res_url").value();
        // Only the asset with id 200 and those whose id begins with cfg_ are packed documents;
        // rfind with position 0 tests for a prefix.
        if (id != "200" && id.rfind("cfg_", 0) != 0) continue;
        // These checks are EXPECT because the function returns a value, and ASSERT works only in
        // functions returning void. A bad entry is reported and the loop goes on.
        EXPECT_EQ(url.rfind("fnal/", 0), 0u) << id << " is named with the packed folder";
        // Cuts the folder off: "fnal/abc.json" becomes "abc.json".
        const std::string name = url.substr(url.find('/') + 1);
        EXPECT_TRUE(sources.count(name)) << id << ": " << url << " names no source document";
        if (sources.count(name)) found.emplace_back(sources[name], name);
    }
    return found;
}

TEST(PackedFolder, HoldsTheServedDocumentsUnderTheirPackedNames) {
    const std::filesystem::path packed =
        std::filesystem::path(BINGO_SOURCE_DIR) / "assets/app" / CmdAssetLoadAir::PACKED_AST_FOLDER;
    // The offline modes document, named by the MD5 of its served path.
    EXPECT_EQ(readAll(packed / "7215b09f46c0ccc164c0b008fb113794.json"),
              readAll(std::filesystem::path(BINGO_SOURCE_DIR) / "assets/offline/offlineModes.json"));
    for (const auto& entry : std::filesystem::directory_iterator(packed)) {
        const std::string name = entry.path().filename().string();
        // An MD5 in hex has 32 digits and ".json" adds 5, which makes 37. The first character
        // outside the hex digits must then be the dot at index 32.
        EXPECT_EQ(name.size(), 37u) << name;
        EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), 32u) << name;
        EXPECT_EQ(entry.path().extension(), ".json") << name;
    }
    // The offline modes document and the twenty-three room configurations, each the same as its source
    // (scripts/packed/pack_documents.py writes them), and nothing else.
    const auto documents = packedDocuments();
    EXPECT_EQ(documents.size(), 24u);
    for (const auto& [source, name] : documents) {
        SCOPED_TRACE(source);
        // The three copies of a document, source, packed and served, must match byte for byte, so
        // a change to the source needs both others written again.
        EXPECT_EQ(readAll(packed / name), readAll(std::filesystem::path(BINGO_SOURCE_DIR) / "assets" / source));
        // The back end serves the packed copies themselves.
        EXPECT_EQ(readAll(std::filesystem::path(BINGO_SOURCE_DIR) / "assets/fnal" / name), readAll(packed / name));
    }
    // The entries are counted by walking the folder. Two settings ids naming the same document
    // would also break this equality, as both would be in the list.
    EXPECT_EQ(static_cast<std::size_t>(
                  std::distance(std::filesystem::directory_iterator(packed), std::filesystem::directory_iterator())),
              documents.size());
}

TEST_F(DeviceAssetChainTest, ThePackedDocumentsAnswerWithoutTheNetwork) {
    const fs::path app = fs::path(BINGO_SOURCE_DIR) / "assets/app";
    // Replaces the fixture's app folder with the real one; TearDown restores the value saved
    // before SetUp.
    BingoPlatform::appFolder = app.string();
    // The real app folder has to be a local root as well, since the packed documents are now read
    // from there.
    injector().getInstance<core::AssetLoader>()->fetcher().setLocalRoots({files.path(), app});
    // The first of each pair, called url here, is the source path below assets; the request is
    // made with the packed name.
    for (const auto& [url, name] : packedDocuments()) {
        SCOPED_TRACE(url);
        auto answer = load(remote(name + "?v=4"));
        ASSERT_TRUE(settle(answer));
        ASSERT_FALSE(answer->failed);
        const auto served = platform::Json::parse(readAll(fs::path(BINGO_SOURCE_DIR) / "assets" / url));
        ASSERT_TRUE(served);
        // Both sides are written out from their parsed form, so spacing in the file does not
        // count. Had the server answered, its short "remote" document would differ here.
        EXPECT_EQ(platform::Json::stringify(answer->asset), platform::Json::stringify(*served));
    }
    EXPECT_EQ(remoteRequests(), 0);
}

}  // namespace
}  // namespace bingo

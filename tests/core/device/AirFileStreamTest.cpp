/*
 * Exercises reading and writing files whose treatment follows from their extension: JSON, XML and
 * text are converted directly, while pictures, sounds and libraries need a decoder to be read.
 * Reading an existing file answers on a later turn of the host loop, so tests must turn the host
 * before they look at the result. A missing file and a write answer inside the call itself. The
 * fixture supplies the host, a temporary folder and the log position from which messages are
 * searched.
 */
#include "core/device/AirFileStream.h"

#include <gtest/gtest.h>

#include "core/utils/Log.h"
#include "platform/host/Host.h"
#include "platform/host/VirtualClock.h"
#include "platform/storage/FileIO.h"
#include "platform/xml/XmlDocument.h"
#include "support/TempFolder.h"

using core::AirFileStream;
using platform::Value;
using platform::storage::FileIO;

namespace {

class AirFileStreamTest : public ::testing::Test {
protected:
    // Uses EXPECT rather than ASSERT because a fatal gtest assertion cannot be used in a function
    // that returns a value.
    std::filesystem::path put(const std::string& name, const std::string& content) {
        auto path = dir.path() / name;
        EXPECT_TRUE(FileIO::writeAtomic(path, content));
        return path;
    }
    // Reads with a two-parameter callback and runs the loop until it answered.
    std::pair<Value, Value> read(const std::filesystem::path& path, const Value& data = "d") {
        AirFileStream stream;
        std::pair<Value, Value> got;
        int calls = 0;
        stream.read(path, Value::function(platform::Callback([&](const Value& content, const Value& d) {
                        got = {content, d};
                        ++calls;
                    })),
                    data);
        // The callback holds references to locals, so it has to run before this function returns.
        // One turn is enough, and the count catches a missing answer as well as a repeated one.
        host.turn();
        EXPECT_EQ(calls, 1);
        return got;
    }
    bool logged(const std::string& needle) const {
        return core::Log::logTraces().find(needle, since) != std::string::npos;
    }

    platform::host::Host host{std::make_unique<platform::host::VirtualClock>()};
    testsupport::TempFolder dir;
    // Taken anew for each test, since gtest builds a fresh fixture, so messages of earlier tests
    // are not found by logged.
    std::size_t since = core::Log::logTraces().size();
};

TEST_F(AirFileStreamTest, KindsFollowTheExtension) {
    using K = AirFileStream::Kind;
    // Case is ignored, as "a.PNG" shows. Only the listed picture endings count: "jpeg" and "gif"
    // fall back to text, just like an unknown or absent extension.
    std::vector<std::pair<const char*, K>> cases = {{"a.swf", K::Library}, {"a.PNG", K::Picture}, {"a.jpg", K::Picture},
                                                    {"a.jpeg", K::Text},   {"a.gif", K::Text},    {"a.xml", K::Xml},
                                                    {"a.json", K::Json},   {"a.mp3", K::Sound},   {"a.wav", K::Sound},
                                                    {"a.txt", K::Text},    {"noext", K::Text}};
    for (auto [name, kind] : cases)
        EXPECT_EQ(AirFileStream::kindOf(name), kind) << name;
}

TEST_F(AirFileStreamTest, ReadsCallBackOnALaterTurnWithTheDecodedContent) {
    auto json = put("a.json", "{\"k\":[1,2]}");
    AirFileStream stream;
    Value got;
    // A one-parameter callback gets just the content; the two-parameter form used by the fixture's
    // read also gets the caller's data.
    stream.read(json, Value::function(platform::Callback([&](const Value& content) { got = content; })));
    EXPECT_TRUE(got.isUndefined()) << "nothing before the loop turns";
    host.turn();
    EXPECT_EQ(got.get("k").length(), 2u);

    // The jpeg ending means text here, so the bytes come back unchanged as a string and no decoder
    // is involved.
    auto [text, data] = read(put("photo.jpeg", "not a picture"));
    EXPECT_EQ(text.toString(), "not a picture");
    EXPECT_EQ(data.toString(), "d");

    auto [xml, unused] = read(put("s.xml", "<settings a='1'/>"));
    auto doc = platform::xml::XmlDocument::from(xml);
    ASSERT_TRUE(doc);
    EXPECT_STREQ(doc->root().attribute("a").value(), "1");
}

TEST_F(AirFileStreamTest, BadContentGivesEmptyOrNull) {
    // Broken JSON gives an empty object, so keys can still be looked up, while broken XML and
    // undecodable content give null. Callers have to check for null in those cases.
    auto [json, d1] = read(put("bad.json", "{oops"));
    EXPECT_TRUE(json.isObject());
    EXPECT_TRUE(json.keys().empty());
    EXPECT_TRUE(logged("Utilities.jsonObject, Error in converting jsonString"));
    auto [xml, d2] = read(put("bad.xml", "<a><b></a>"));
    EXPECT_TRUE(xml.isNull());
    auto [art, d3] = read(put("lib.swf", "bytes"));
    EXPECT_TRUE(art.isNull()) << "no decoder for libraries here";
    EXPECT_TRUE(logged("[AirFileStream] - loadError - "));
}

TEST_F(AirFileStreamTest, AMissingFileCallsBackAtOnceThenReports) {
    AirFileStream stream;
    Value got = "unset";
    bool loggedBeforeCallback = true;
    auto path = dir.path() / "none.json";
    // There is no host turn in this test: the callback runs inside read and before the error is
    // logged, so a callback cannot find the failure in the log yet. The starting value "unset"
    // shows that the null really came from the callback.
    stream.read(path, Value::function(platform::Callback([&](const Value& content) {
                    got = content;
                    loggedBeforeCallback = logged("READ - 404");
                })));
    EXPECT_TRUE(got.isNull());
    EXPECT_FALSE(loggedBeforeCallback);
    EXPECT_TRUE(logged("[AirFileStream.READ - 404] - file://" + path.string()));
}

TEST_F(AirFileStreamTest, DecodersBuildDisplayContentAndSounds) {
    // Decoders are set per kind for all streams, not for one instance. This one answers with the
    // byte count, so "12345" gives 5.
    AirFileStream::setDecoder(
        AirFileStream::Kind::Picture,
        [](const std::filesystem::path&, const AirFileStream::Bytes& bytes, std::function<void(const Value&)> done) {
            done(Value(static_cast<int>(bytes.size())));
        });
    auto [content, d] = read(put("a.png", "12345"));
    EXPECT_EQ(content.toInt(), 5);
    // Without this reset, later picture reads in the same process would still go through the test
    // decoder.
    AirFileStream::setDecoder(AirFileStream::Kind::Picture, nullptr);
}

TEST_F(AirFileStreamTest, WritesEncodeByKindAndCallBackWithTheData) {
    Value obj = Value::object();
    obj.set("k", "v");
    AirFileStream stream;
    Value got;
    // The write callback receives the caller's data, not the content that was written.
    stream.write(obj, dir.path() / "o.json", Value::function(platform::Callback([&](const Value& d) { got = d; })),
                 "data");
    EXPECT_EQ(got.toString(), "data");
    EXPECT_EQ(FileIO::read(dir.path() / "o.json"), "{\"k\":\"v\"}");

    AirFileStream().write(Value::byteArray({1, 2, 3}), dir.path() / "cached.mp3");
    auto [sound, d] = read(dir.path() / "cached.mp3");
    EXPECT_TRUE(sound.isNull()) << "no sound decoder here, but the bytes are on disk";
    EXPECT_EQ(FileIO::read(dir.path() / "cached.mp3")->size(), 3u);

    // The source uses single quotes and the file is searched for double ones, which shows that the
    // document was serialised and not copied as text.
    AirFileStream().write(Value::native(platform::xml::XmlDocument::parse("<x y='1'/>")), dir.path() / "d.xml");
    EXPECT_NE(FileIO::read(dir.path() / "d.xml")->find("<x y=\"1\""), std::string::npos);
    AirFileStream().write("plain", dir.path() / "t.txt");
    EXPECT_EQ(FileIO::read(dir.path() / "t.txt"), "plain");
}

TEST_F(AirFileStreamTest, AFailedWriteLeavesNoFileAndTellsATwoParameterCallback) {
    // An older file is put there first, so the test shows that a failed write removes it instead
    // of leaving stale content behind.
    auto path = put("art.png", "old");
    std::vector<std::pair<Value, Value>> calls;
    auto callback = Value::function(platform::Callback([&](const Value& d, const Value& ok) {
        calls.push_back({d, ok});
    }));
    // A picture is written from a byte array, so this string cannot be encoded and the write
    // fails.
    AirFileStream().write(Value("not bytes"), path, callback, "x");
    EXPECT_FALSE(FileIO::exists(path));
    AirFileStream().write(Value::byteArray({9}), dir.path() / "ok.png", callback, "y");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first.toString(), "x");
    // The second parameter is a real boolean: strictEquals would not accept null or undefined as
    // false.
    EXPECT_TRUE(calls[0].second.strictEquals(Value(false)));
    EXPECT_TRUE(calls[1].second.strictEquals(Value(true)));

    int plainCalls = 0;
    // The text is not well-formed XML, so nothing is written. A callback without parameters runs
    // all the same and cannot tell failure from success.
    AirFileStream().write("<broken", dir.path() / "b.xml", Value::function(platform::Callback([&] { ++plainCalls; })));
    EXPECT_EQ(plainCalls, 1) << "a callback without parameters still runs";
    EXPECT_FALSE(FileIO::exists(dir.path() / "b.xml"));
}

TEST_F(AirFileStreamTest, CleanUpBeforeTheTurnDropsTheCallback) {
    auto path = put("a.txt", "x");
    AirFileStream stream;
    int calls = 0;
    stream.read(path, Value::function(platform::Callback([&](const Value&) { ++calls; })));
    // The file exists, so the answer is already waiting for the next turn; cleanUp has to cancel
    // it.
    stream.cleanUp();
    host.turn();
    EXPECT_EQ(calls, 0);
}

TEST_F(AirFileStreamTest, AFileWithoutExtensionIsReportedAndReadAsText) {
    // The missing extension is logged but does not stop the read.
    auto [content, d] = read(put("README", "hello"));
    EXPECT_EQ(content.toString(), "hello");
    EXPECT_TRUE(logged("[AirFileStream.setFilExt - INVALID_EXT] - file://"));
}

}  // namespace

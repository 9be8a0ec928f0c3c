/*
 * Tests logging, log uploads, secret masking, HTTP loads, JSON and value helpers, and text
 * formatting. The fixture gives its cases a virtual clock, a local HTTP server and an environment
 * whose parameters point both report addresses at that server. Such a case logs or uploads, waits
 * for the outstanding requests and compares the form fields the server recorded. Cases without the
 * fixture compare results with fixed values, several of them in tables. No case empties the log,
 * so some read just its last line or search from a position noted beforehand.
 */
#include "core/utils/FatalError.h"
#include "core/utils/Formatting.h"
#include "core/utils/HttpLoads.h"
#include "core/utils/JsonHelpers.h"
#include "core/utils/Log.h"
#include "core/utils/LogUpload.h"
#include "core/utils/Redaction.h"
#include "core/utils/Runtime.h"
#include "core/utils/Sorting.h"
#include "core/utils/ValueHelpers.h"
#include "platform/xml/HtmlText.h"

#include <gtest/gtest.h>

#include <ctime>

#include "core/TestEnvironment.h"
#include "core/events/GameEvent.h"
#include "core/utils/LogPayload.h"
#include "platform/art/DisplayHandle.h"
#include "platform/host/Host.h"
#include "platform/host/VirtualClock.h"
#include "platform/net/HttpClient.h"
#include "support/LoopbackHttpServer.h"

namespace Formatting = core::Formatting;
namespace HttpLoads = core::HttpLoads;
namespace JsonHelpers = core::JsonHelpers;
namespace Log = core::Log;
namespace LogUpload = core::LogUpload;
namespace Redaction = core::Redaction;
namespace Runtime = core::Runtime;
namespace Sorting = core::Sorting;
namespace ValueHelpers = core::ValueHelpers;
using coretest::TestEnvironment;
using platform::Value;
using testsupport::LoopbackHttpServer;

namespace {

// Needs a log that holds at least one line and ends in a newline. That newline is end, and the
// search for the one before it starts at end - 1. For "[t] a\n[t] b\n" end is 11, the earlier
// newline is at 5, and the result is "[t] b". Without an earlier newline the line starts at 0.
std::string lastLine() {
    const std::string& log = Log::logTraces();
    auto end = log.size() - 1;
    auto start = log.rfind('\n', end - 1);
    return log.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

class UtilitiesReports : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the time in seconds, while the clock takes milliseconds, hence the factor 1000
        // below.
        std::time_t wall = 1767225600 + 12 * 3600 + 34 * 60 + 56;
        host = std::make_unique<platform::host::Host>(
            std::make_unique<platform::host::VirtualClock>(static_cast<double>(wall) * 1000));
        // The expected stamp is formatted in the machine's local zone, as the log lines are, so
        // the comparisons hold in whatever zone the tests run.
        std::tm local{};
        localtime_r(&wall, &local);
        char text[16];
        std::strftime(text, sizeof text, "%H:%M:%S", &local);
        clockText = text;
        server.post("/register_log");
        server.post("/full_log");
        server.start();
        env = TestEnvironment::install();
        env->set("base_version", "17.0");
        env->set("isAIRBuild", true);
        params = Value::object();
        params.set("user_id", "42");
        params.set("register_log", server.url("/register_log"));
        params.set("flash_full_log", server.url("/full_log"));
        env->set("rootParams", params);
    }
    void TearDown() override { TestEnvironment::uninstall(); }

    // Waits for requests still under way before reading what the server recorded. The list is
    // cumulative: a second call gives the earlier requests again along with the new ones, so cases
    // count from the start of the test.
    std::vector<LoopbackHttpServer::Recorded> sent() {
        EXPECT_TRUE(LoopbackHttpServer::drain(HttpLoads::httpClient()));
        return server.requests();
    }

    // The uploaded form of a log: escaped and with its secrets masked, inside a pre block.
    static std::string page(const std::string& log) {
        // Masking comes before escaping. The other way round, the quotes around a JSON value would
        // already be &quot; when the masking looks for names and values.
        return "<pre>" + platform::xml::escapeHtml(Redaction::redactSecrets(log)) + "</pre>";
    }

    // A map lets a case compare all fields at once, whatever order they were sent in. A name sent
    // twice would show up once.
    static std::map<std::string, std::string> fields(const LoopbackHttpServer::Recorded& r) {
        return {r.params.begin(), r.params.end()};
    }

    // Declared first and so destroyed last, after the server and the environment.
    std::unique_ptr<platform::host::Host> host;
    std::string clockText;
    LoopbackHttpServer server;
    std::shared_ptr<TestEnvironment> env;
    // Refers to the same object as the environment's rootParams, so a case that sets or removes a
    // key here changes what the code under test reads.
    Value params;
};

TEST_F(UtilitiesReports, LogLinesCarryTheTimeAndJoinedTexts) {
    // The empty Value and the null pointer give no text but keep their places, so two empty slots
    // stand between 1 and 2.5. A call without arguments still adds a line, holding just the stamp.
    Log::log("a", 1, Value(), nullptr, 2.5, true);
    EXPECT_EQ(lastLine(), "[" + clockText + "] a, 1, , , 2.5, true");
    Log::log();
    EXPECT_EQ(lastLine(), "[" + clockText + "] ");
}

TEST_F(UtilitiesReports, LogErrorPostsExactlyTheErrorRecord) {
    Log::logError("Something broke");
    // Lets the first post arrive before the second is sent, because the checks below rely on their
    // order.
    sent();
    Log::logError("label only", std::runtime_error("bad thing"));
    auto requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    using Fields = std::map<std::string, std::string>;
    EXPECT_EQ(fields(requests[0]),
              (Fields{{"type", "ERROR"}, {"user_id", "42"}, {"build", "17.0"}, {"data", "Something broke"}}));
    EXPECT_EQ(requests[0].path, "/register_log");
    EXPECT_EQ(fields(requests[1])["data"], "std::runtime_error: bad thing") << "the error's text replaces the message";
    // The log line has the same text as the post, so the label appears in neither.
    EXPECT_EQ(lastLine(), "[" + clockText + "] std::runtime_error: bad thing");
}

TEST_F(UtilitiesReports, LogErrorOutsideTheDeviceBuildOrBeforeTheEnvironmentOnlyLogs) {
    env->set("isAIRBuild", false);
    Log::logError("web build");
    // TearDown uninstalls again after this, so uninstall has to accept a second call.
    TestEnvironment::uninstall();
    Log::logError("no environment");
    EXPECT_EQ(lastLine(), "[" + clockText + "] no environment");
    EXPECT_TRUE(sent().empty());
}

TEST_F(UtilitiesReports, LogErrorRaisesTheRecordWithItsErrorClassOnTheContextBus) {
    auto bus = std::make_shared<platform::events::EventDispatcher>();
    env->setNative("contextDispatcher", bus);
    Value got;
    bus->addEventListener(core::GameEvent::LOG_ERROR, [&](platform::events::Event& e) {
        got = static_cast<core::GameEvent&>(e).eventData()->data();
    });
    Log::logError("on the bus");
    // Nothing is drained before this check: the event reaches the listener while logError is still
    // running, whereas the post is waited for further down.
    ASSERT_TRUE(got.isObject());
    EXPECT_EQ(got.get("type").toString(), "ERROR");
    EXPECT_EQ(got.get("user_id").toString(), "42");
    EXPECT_EQ(got.get("build").toString(), "17.0");
    EXPECT_EQ(got.get("data").toString(), "on the bus");
    EXPECT_EQ(got.get("errorId").toString(), "OTHER_ERROR");
    // strictEquals asks for a real boolean, so a missing entry or a 0 would not pass as false.
    EXPECT_TRUE(got.get("isFatal").strictEquals(Value(false)));
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].params.count("errorId"), 0u) << "the POST carries no error class";

    // Drops the last owner of the bus. The environment does not keep it alive, so the next
    // logError has to cope with a bus that is gone, and got still holds the earlier record.
    bus.reset();
    Log::logError("bus gone");
    EXPECT_EQ(got.get("data").toString(), "on the bus");
}

TEST_F(UtilitiesReports, FatalErrorsAreReportedThenRaised) {
    EXPECT_THROW(Log::logError("fatal", Value(), Log::ERROR_SEVERE_FATAL), core::FatalError);
    // logError leaves by an exception, yet its post was handed over before that, so draining still
    // finds one request.
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(UtilitiesReports, FullLogUploadWrapsACopyOfTheLog) {
    Log::log("first line");
    // A copy: the log as it stood before the uploads, whatever they do to it.
    std::string before = Log::logTraces();  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(LogUpload::flushLogTraces(), before);
    EXPECT_EQ(LogUpload::flushLogTraces(), before) << "uploads leave the log as it was";
    auto requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& r : requests) {
        EXPECT_EQ(r.path, "/full_log");
        auto f = fields(r);
        // Counted before the lookups below, because operator[] on a map adds an entry for a name
        // that is missing and would change the size.
        EXPECT_EQ(f.size(), 3u);
        EXPECT_EQ(f["user_id"], "42");
        // The fixture's parameters hold no user_sig, so this checks that the field is sent and not
        // what it contains.
        EXPECT_TRUE(f.count("user_sig")) << "the back end takes a full log only with the session";
        EXPECT_EQ(f["data"], page(before));
    }
}

TEST_F(UtilitiesReports, FullLogWithScreenshotAddsTheEscapedMailBlockAndTheImage) {
    Log::log("a line");
    Value mail = Value::object();
    mail.set("id", "42");
    // The name and the address contain quotes, angle brackets and an ampersand. Unescaped, they
    // would end the href attribute and open a tag, so the expected block has them as entities.
    mail.set("name", "Ann <b>\"&'");
    mail.set("email", "ann@example.com\"><script>");
    // One upload at a time, so the server sees them in order.
    std::string log = LogUpload::flushLogTraces("QUJD", mail);
    sent();
    Value noMail = Value::object();
    noMail.set("email", "");
    LogUpload::flushLogTraces("QUJD", noMail);
    sent();
    LogUpload::flushLogTraces("", mail);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 3u);
    // The uploads leave the log unchanged, so one rendered page serves for all three requests.
    std::string pre = page(log);
    std::string image = "<hr /> <img src=\"data:image/jpeg;base64,QUJD\" />";
    EXPECT_EQ(fields(requests[0])["data"],
              pre +
                  "<hr /> <a href=\"mailto:ann@example.com&quot;&gt;&lt;script&gt;?subject=BingoMirlo "
                  "Support::42&body=Hi Ann &lt;b&gt;&quot;&amp;&#39;,\">Click Here to Send  Mail</a> <hr />" +
                  image);
    EXPECT_EQ(fields(requests[1])["data"], pre + image) << "an empty e-mail gives no mail block";
    EXPECT_EQ(fields(requests[2])["data"], pre) << "without a screenshot there is no mail block";
}

TEST_F(UtilitiesReports, ALongLogTravelsWhole) {
    for (int i = 0; i < 200; ++i)
        Log::log(std::string(100, 'a' + i % 26), i);
    std::string log = LogUpload::flushLogTraces();
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    // 200 lines of 100 letters already make 20000 characters, and stamps and numbers push the log
    // past that. The changing letters and the line numbers make a lost or swapped piece show in
    // the comparison below.
    EXPECT_GT(log.size(), 20000u);
    EXPECT_EQ(fields(requests[0])["data"], page(log));
}

TEST_F(UtilitiesReports, FullLogIsEscapedAndItsSecretsMasked) {
    // Makes this text the current user_sig. The gateway line has no secret name in front of it,
    // yet the value must be masked there. The signature in the login reply is a different one and
    // is recognised by its name.
    params.set("user_sig", "sig-0123456789abcdef");
    Log::log("player name <script>alert(1)</script> & co");
    Log::log("sent to the gateway: sig-0123456789abcdef, then more");
    Log::log("login reply {\"user_sig\":\"other-signature-xyz\",\"user_id\":\"42\"}");
    Log::log("password: hunter22 next");
    const std::string log = LogUpload::flushLogTraces();
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    const std::string data = fields(requests[0])["data"];
    EXPECT_EQ(data.find("<script>"), std::string::npos);
    EXPECT_NE(data.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; co"), std::string::npos);
    for (const char* secret : {"sig-0123456789abcdef", "other-signature-xyz", "hunter22"})
        EXPECT_EQ(data.find(secret), std::string::npos) << secret;
    // The value has 20 characters: the first two stay and 18 stars follow, so the masked text is
    // as long as the original.
    EXPECT_NE(data.find("sent to the gateway: si******************, then more"), std::string::npos);
    EXPECT_NE(data.find("&quot;user_id&quot;:&quot;42&quot;"), std::string::npos) << "other values stay";
    EXPECT_NE(data.find("password: ******** next"), std::string::npos);
    EXPECT_NE(log.find("hunter22"), std::string::npos) << "the log itself is left as it was";
}

TEST(UtilitiesSecrets, RedactionMasksTheValuesOfSecretNames) {
    struct Case {
        const char* text;
        const char* redacted;
    };
    const Case cases[] = {
        {"user_sig=abcdefghijklmnop&user_id=42", "user_sig=ab**************&user_id=42"},
        {R"({"user_sig":"abcdefghijklmnop","n":1})", R"({"user_sig":"ab**************","n":1})"},
        {"\tuser_sig[String]: abcdefghijklmnop\n\tlang[String]: EN",
         "\tuser_sig[String]: ab**************\n\tlang[String]: EN"},
        {"bingoMirloDeviceHash = 0123456789abcdef", "bingoMirloDeviceHash = 01**************"},
        {"fbook_access_token: 'tok-12345678901'", "fbook_access_token: 'to*************'"},
        {"Password:short", "Password:*****"},
        {"chartboost_sig: \"unterminated value", "chartboost_sig: \"un********** value"},
        {"no key: here, design: kept", "no key: here, design: kept"},
        {"comm_sig[String]: 3", "comm_sig[String]: 3"},
        {"signed in as 42", "signed in as 42"},
        {"device_id=0123456789abcdef&lang=EN", "device_id=01**************&lang=EN"},
        {"mail rosa.p+bingo@mail.example.org now", "mail ***@*** now"},
        {"reply to a@b.c, or x@y.", "reply to ***@***, or x@y."},
        {"at @home and 2@3", "at @home and 2@3"},
        {"user_sig", "user_sig"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Redaction::redactSecrets(c.text), c.redacted) << c.text;
}

TEST(UtilitiesLoads, LoadDisplayGivesTheContentOrCallsTheFailureCallback) {
    LoopbackHttpServer server;
    server.get("/art.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"symbols": {"LOAD_DISPLAY_TEST_SYMBOL": {}}})", "application/json");
    });
    // 204 is a success status without a body, and it still has to count as a failure, since there
    // is nothing to display.
    server.get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    // The transfer itself succeeds here, so the failure comes from reading the body.
    server.get("/broken.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("not a library {", "application/json");
    });
    server.start();

    // The reason is looked for anywhere in the failure's text, so a row can give just the part
    // that matters.
    struct Case {
        std::string url;
        bool loads;
        std::string reason;
    };
    // Nothing listens on port 1 of the loopback address: the connection is refused.
    const std::string closedUrl = "http://127.0.0.1:1/art.json";
    const Case cases[] = {
        {server.url("/art.json"), true, ""},
        {server.url("/missing.json"), false, ""},
        {server.url("/empty"), false, "HTTP status 204"},
        {server.url("/broken.json"), false, "unreadable display file"},
        {closedUrl, false, ""},
    };
    for (const auto& c : cases) {
        Value content, passed, reason;
        int loaded = 0, failed = 0;
        HttpLoads::loadDisplay(c.url, Value::function(platform::Callback([&](const Value& v, const Value& d) {
                                   ++loaded;
                                   content = v;
                                   passed = d;
                               })),
                               Value("mine"), Value::function(platform::Callback([&](const Value& why) {
                                   ++failed;
                                   reason = why;
                               })));
        // The callbacks write to this round's local variables by reference, so the client has to
        // be drained before the round ends and those variables are gone.
        EXPECT_TRUE(LoopbackHttpServer::drain(HttpLoads::httpClient())) << c.url;
        // Both counters are compared, so a load that ran both callbacks, or one of them twice,
        // fails the row.
        EXPECT_EQ(loaded, c.loads ? 1 : 0) << c.url;
        EXPECT_EQ(failed, c.loads ? 0 : 1) << c.url;
        if (c.loads) {
            EXPECT_TRUE(platform::art::DisplayHandle::unwrap(content)) << c.url;
            EXPECT_EQ(passed.toString(), "mine");
        } else {
            EXPECT_NE(reason.toString().find(c.reason), std::string::npos) << c.url << ": " << reason.toString();
        }
    }

    // Without a failure callback a failure calls nothing; a one-parameter callback gets the content alone.
    int calls = 0;
    HttpLoads::loadDisplay(server.url("/missing.json"),
                           Value::function(platform::Callback([&](const Value&) { ++calls; })));
    // Adds 1 for real content and 100 for null or undefined. The total of 1 therefore means one
    // good call here and none from the missing address above.
    HttpLoads::loadDisplay(
        server.url("/art.json"),
        Value::function(platform::Callback([&](const Value& v) { calls += v.isNullish() ? 100 : 1; })), Value("data"));
    EXPECT_TRUE(LoopbackHttpServer::drain(HttpLoads::httpClient()));
    EXPECT_EQ(calls, 1);
}

TEST_F(UtilitiesReports, FullLogNeedsItsAddress) {
    // Without the address nothing is sent, but the caller still gets the log text back.
    params.remove("flash_full_log");
    Log::log("x");
    EXPECT_EQ(LogUpload::flushLogTraces("QUJD"), Log::logTraces());
    EXPECT_TRUE(sent().empty());
}

TEST_F(UtilitiesReports, MalformedJsonGivesAnEmptyMapAndOneReport) {
    Value v = JsonHelpers::jsonObject("{oops");
    EXPECT_TRUE(v.isObject());
    EXPECT_TRUE(v.keys().empty());
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    // With a start position of 0, rfind matches at the very beginning or not at all. The parser's
    // own wording after the dash is left open.
    EXPECT_EQ(fields(requests[0])["data"].rfind(
                  "Utilities.jsonObject, Error in converting jsonString :\"{oops\": ERROR - ", 0),
              0u);
}

// A large reply that does not parse reaches the log, and its upload, as a short prefix only.
TEST_F(UtilitiesReports, AMalformedLargeTextIsReportedByItsPrefix) {
    // 5 characters and 100000 more make the 100005 bytes that the report has to name, though it
    // carries just the prefix.
    const std::string text = "{oops" + std::string(100000, 'z');
    JsonHelpers::jsonObject(text);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    const std::string data = fields(requests[0])["data"];
    EXPECT_LT(data.size(), 2 * core::LogPayload::PREFIX);
    EXPECT_NE(data.find(text.substr(0, core::LogPayload::PREFIX) + "... (100005 bytes)"), std::string::npos);
    EXPECT_EQ(core::LogPayload::prefix("short"), "short");
    // Never half a character.
    const std::string accented = std::string(core::LogPayload::PREFIX - 1, 'a') + "\xc3\xa9" + "tail";
    EXPECT_EQ(core::LogPayload::prefix(accented).rfind(std::string(core::LogPayload::PREFIX - 1, 'a') + "... (", 0),
              0u);
}

TEST(UtilitiesLog, KeepsTheNewestLinesWithinItsCapacity) {
    std::string chunk(1000, 'x');
    // A line is longer than its 1000-character chunk, so LOG_CAPACITY / 1000 + 10 of them overflow
    // the log whatever it held before.
    for (std::size_t i = 0; i < Log::LOG_CAPACITY / 1000 + 10; ++i)
        Log::log(chunk, static_cast<int>(i));
    Log::log("newest");
    const std::string& log = Log::logTraces();
    EXPECT_LE(log.size(), Log::LOG_CAPACITY);
    // A stamped line begins with a bracket, so a cut in the middle of one of the long lines would
    // leave some other character in front.
    EXPECT_EQ(log.front(), '[') << "only whole lines are dropped";
    EXPECT_NE(log.find("newest"), std::string::npos);
}

TEST(UtilitiesText, TimeStrings) {
    // The largest unit in use runs on without a limit. With hours off, 3660000 ms is 61:00. With
    // hours on and days off, 90000000 ms is 25:00:00, and with days on it is 1 Day 01:00:00. The
    // day part appears from one full day on, so 3600000 ms stays 01:00:00 even with days on.
    struct Case {
        std::uint64_t ms;
        bool hours, days;
        const char* text;
    };
    for (const Case& c :
         {Case{0, false, false, "00:00"}, Case{3599000, false, false, "59:59"}, Case{3600000, false, false, "60:00"},
          Case{3660000, false, false, "61:00"}, Case{3661000, true, false, "01:01:01"},
          Case{86400000, true, false, "24:00:00"}, Case{90000000, true, false, "25:00:00"},
          Case{86400000, true, true, "1 Day 00:00:00"}, Case{90000000, true, true, "1 Day 01:00:00"},
          Case{183600000, true, true, "2 Days 03:00:00"}, Case{3600000, true, true, "01:00:00"}}) {
        EXPECT_EQ(Formatting::getTimeString(c.ms, c.hours, c.days), c.text) << c.ms;
    }
    // Takes seconds, unlike getTimeString: 3725 is 1 * 3600 + 2 * 60 + 5. The hours may grow past
    // two digits, as 360000 seconds are 100 hours.
    EXPECT_EQ(Formatting::readableTime(0), "00:00:00");
    EXPECT_EQ(Formatting::readableTime(3725), "01:02:05");
    EXPECT_EQ(Formatting::readableTime(360000), "100:00:00");
}

TEST(UtilitiesText, RanksNumbersAndSizes) {
    // 11, 12 and 13 take "th" in spite of their last digit, and so do 111 and 112, while 21 and
    // 101 go back to "st". A rule that looked at the last digit alone would fail on these rows.
    std::vector<std::pair<int, const char*>> ranks = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},   {12, "12th"},  {13, "13th"},
        {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}};
    for (auto [place, text] : ranks)
        EXPECT_EQ(Formatting::getRankSuffix(place), text);
    EXPECT_EQ(Formatting::getRankSuffix(12, false), "th");

    EXPECT_EQ(Formatting::getNumberToString(7), "07");
    EXPECT_EQ(Formatting::getNumberToString(123), "123");
    // The sign counts towards the width: -5 in three places becomes -05, and the default two
    // places are already filled by -5.
    EXPECT_EQ(Formatting::getNumberToString(-5, 3), "-05");
    EXPECT_EQ(Formatting::getNumberToString(-5), "-5");
    // The smallest int has no positive counterpart, so code that negated it as an int before
    // padding would overflow. It is written as a difference because 2147483648 does not fit in an
    // int.
    EXPECT_EQ(Formatting::getNumberToString(-2147483647 - 1, 2), "-2147483648");

    // The unit changes above 1024 and not at it, so 1024 stays in bytes and 1048576 is 1024 kb.
    // 1500000 / 1048576 is about 1.4305 and prints as 1.43, with two decimals.
    EXPECT_EQ(Formatting::getFileSize(1024), "1024 bytes");
    EXPECT_EQ(Formatting::getFileSize(1536), "1.5 kb");
    EXPECT_EQ(Formatting::getFileSize(1048576), "1024 kb");
    EXPECT_EQ(Formatting::getFileSize(1500000), "1.43 Mb");
    EXPECT_EQ(Formatting::getFileSize(1500000, false), "1500000 bytes");
}

TEST(UtilitiesCompare, IsAStrictWeakOrdering) {
    std::vector<std::string> texts = {"b", "a", "b", "c", "a"};
    // std::sort needs equal elements to compare as not less in both directions, which holds
    // because equal texts give 0. The repeated letters put that to use.
    std::sort(texts.begin(), texts.end(),
              [](const std::string& x, const std::string& y) { return Sorting::getCompareResultString(x, y) < 0; });
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "a", "b", "b", "c"}));
    EXPECT_EQ(Sorting::getCompareResultString("a", "a"), 0);
    EXPECT_EQ(Sorting::getCompareResultString("a", "b"), -1);
    EXPECT_EQ(Sorting::getCompareResultString("b", "a"), 1);

    double nan = std::nan("");
    EXPECT_EQ(Sorting::getCompareResult(2, 1), 1);
    EXPECT_EQ(Sorting::getCompareResult(1, 1), 0);
    EXPECT_EQ(Sorting::getCompareResult(1, 2), -1);
    EXPECT_EQ(Sorting::getCompareResult(2, 1, false), -1);
    // NaN ranks above the numbers and equal to itself. With plain < and > it would seem equal to
    // both 1 and 2, which are not equal to each other, and a sort could not rely on the order.
    EXPECT_EQ(Sorting::getCompareResult(nan, nan), 0);
    EXPECT_EQ(Sorting::getCompareResult(nan, 1), 1);
    EXPECT_EQ(Sorting::getCompareResult(1, nan), -1);
}

TEST(UtilitiesValues, JsonHelpersAndCopies) {
    Value map = Value::object();
    map.set("list", "[1,2]");
    map.set("plain", "x{");
    Value inner = Value::object();
    inner.set("obj", "{\"a\":3}");
    map.set("inner", inner);
    // Works in place and descends into nested objects: the text under list becomes an array and
    // the one under obj an object. "x{" is not JSON and stays the text it was.
    JsonHelpers::jsonDeepConvert(map);
    EXPECT_TRUE(map.get("list").isArray());
    EXPECT_EQ(map.get("list").length(), 2u);
    EXPECT_EQ(map.get("plain").toString(), "x{");
    EXPECT_EQ(map.get("inner").get("obj").get("a").toInt(), 3);

    Value copy = ValueHelpers::clone(map);
    // clone copies nested objects too, so the new key does not reach inner. cloneObj copies just
    // the top level, and its inner is the very same object.
    copy.get("inner").set("new", 1);
    EXPECT_FALSE(inner.has("new"));
    Value shallow = ValueHelpers::cloneObj(map);
    EXPECT_TRUE(shallow.get("inner").sameReference(inner));
    EXPECT_EQ(JsonHelpers::jsonString(JsonHelpers::jsonObject("{\"k\":[1,\"v\"]}")), "{\"k\":[1,\"v\"]}");

    EXPECT_EQ(Runtime::getClassName(Value::object()), "Object");
    EXPECT_EQ(Runtime::getClassName(Value::array()), "Array");
    EXPECT_EQ(Runtime::getClassName(Value(3)), "int");
    EXPECT_EQ(Runtime::getClassName(Value(1.5)), "Number");
    EXPECT_TRUE(Runtime::isObject(Value::object()));
    EXPECT_FALSE(Runtime::isObject(Value::array()));

    EXPECT_EQ(ValueHelpers::stringify(Value("plain")), "plain");
    Value tree = Value::object();
    tree.set("n", 1);
    Value child = Value::object();
    child.set("s", "t");
    tree.set("c", child);
    // A line is the name, the class in brackets and the value. A nested object has nothing after
    // its colon, and its entries follow on lines indented by one more tab.
    EXPECT_EQ(ValueHelpers::stringify(tree), "n[int]: 1\nc[Object]: \n\ts[String]: t\n");
    // The last argument limits the depth: at 0 the child is not entered and prints as [object
    // Object], with no newline after it.
    EXPECT_EQ(ValueHelpers::stringify(tree, 0, 0), "n[int]: 1\nc[Object]: [object Object]");
}

TEST(UtilitiesStringify, ATreeThatHoldsItselfStopsAtTheLimitAndIsReported) {
    const auto since = Log::logTraces().size();
    // The object holds itself under two names, so the number of lines doubles with the depth.
    // Sixty levels would need more than 2 to the power of 60 lines, and the size limit has to end
    // the walk long before that.
    Value loop = Value::object();
    loop.set("a", loop);
    loop.set("b", loop);
    const std::string text = ValueHelpers::stringify(loop, 0, 60);
    // Takes the object out of itself again; with counted references the loop would otherwise keep
    // it alive.
    loop.remove("a");
    loop.remove("b");
    // The text is not trimmed to the limit: it ends a little beyond it, by less than 1024
    // characters.
    EXPECT_GT(text.size(), ValueHelpers::STRINGIFY_LIMIT);
    EXPECT_LT(text.size(), ValueHelpers::STRINGIFY_LIMIT + 1024);
    EXPECT_EQ(text.rfind("a[Object]: \n\ta[Object]: \n", 0), 0u);
    EXPECT_NE(Log::logTraces().find("Utilities.stringify: the text passed", since), std::string::npos);
}

TEST(UtilitiesIds, UniqueIdsCountUp) {
    // Compares two ids drawn in a row instead of expecting a fixed number, since others may have
    // been drawn earlier in the same process.
    int a = Runtime::getUniqueId();
    EXPECT_EQ(Runtime::getUniqueId(), a + 1);
}

TEST(UtilitiesSecrets, MaskingHidesAllButAFewLeadingCharacters) {
    EXPECT_EQ(Redaction::maskSecret(""), "");
    // A hidden character gives one star, so the length stays visible: 16 characters become two
    // letters and 14 stars. Three characters are too few for any to be shown and become three
    // stars.
    EXPECT_EQ(Redaction::maskSecret("abc"), "***");
    EXPECT_EQ(Redaction::maskSecret("0123456789abcdef"), "01**************");
}

}  // namespace

/*
 * Drives a whole back end in the test's own process through real HTTP requests, covering the
 * boot-up document, guest login with consent, log uploads, file serving and the gateway. The
 * fixture lays out a small data folder, starts the server and then makes a client for the port it
 * got. Its clock stands still, so limits counted over time never reset within a test. The last
 * test builds its own server instead, because it needs tight limits and a clock it can move.
 */
#include <gtest/gtest.h>

#include <asio.hpp>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/Backend.h"
#include "platform/value/Json.h"
#include "support/TempFolder.h"

using backend::Backend;
using backend::BackendOptions;
using platform::Json;
using platform::Value;

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh server with an empty in-memory database, so guests, logs and quotas do
// not carry over from one test to another.
class BackendHttpTest : public ::testing::Test {
protected:
    // Each test gets its own folder: tests run in parallel processes.
    BackendOptions options() const {
        BackendOptions o;
        o.db = ":memory:";
        o.dataDir = (temp.path() / "data").string();
        o.soundsDir = (temp.path() / "music").string();
        o.secret = "test-secret";
        return o;
    }

    void SetUp() override {
        fs::path data = options().dataDir;
        fs::create_directories(data / "sub");
        std::ofstream(data / "sub" / "doc.xml") << "<doc/>";
        // Lies beside the data folder, not in it. Its word "secret" is the marker that the path
        // tests look for in replies.
        std::ofstream(data.parent_path() / "outside.txt") << "secret";
        fs::create_directories(options().soundsDir);
        // One track lies in the separate music folder and one in the data folder's own sounds, so
        // a test can ask for both under the same path.
        std::ofstream(fs::path(options().soundsDir) / "bg_room.mp3") << "generated";
        fs::create_directories(data / "sounds");
        std::ofstream(data / "sounds" / "shipped.mp3") << "shipped";
        // The boot-up test expects {base} to come back as the server's own address, and a value
        // without it to pass unchanged.
        std::ofstream(data / "bootup.json") << R"({"locale_url": "{base}/files/locale.xml", "page_faq": "faq"})";
        std::error_code ec;
        fs::remove(data / "link", ec);
        // A link inside the data folder that leads out of it. With the error code a failure does
        // not throw; the path then simply does not exist, and its request is still expected to
        // fail.
        fs::create_symlink(data.parent_path() / "outside.txt", data / "link", ec);
        std::string error;
        // The port is known only after the start, so the client is made afterwards.
        ASSERT_TRUE(server.start(&error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server.httpPort());
        // The library's 5 s default cut an 8 MB upload on a loaded machine: these only guard hangs.
        client->set_read_timeout(120, 0);
        client->set_write_timeout(120, 0);
    }

    // A reply that is not JSON and a missing reply both give a default Value, and a missing one
    // sets the status to 0 as well.
    Value postJson(const std::string& path, const httplib::Params& form, int* status = nullptr) {
        auto res = client->Post(path.c_str(), form);
        EXPECT_TRUE(res);
        if (status) *status = res ? res->status : 0;
        return res ? Json::parseOr(res->body, Value()) : Value();
    }

    // Everything that identifies the guest derives from the hash, so the same hash stands for the
    // same player on the same device.
    httplib::Params guestForm(const std::string& hash) {
        return {{"type", "guest"}, {"net_usr_id", hash}, {"device_id", "android-" + hash}, {"device", "android"}};
    }

    // Must be declared before the server: members are initialised in this order, and options()
    // reads the folder's path while the server is being built.
    testsupport::TempFolder temp;
    Backend server{options(), [] { return std::int64_t{1700000000}; }};
    std::unique_ptr<httplib::Client> client;
};

TEST_F(BackendHttpTest, BootUpPointsEveryEndpointHere) {
    auto res = client->Get("/bootup?device=android&reso=2048");
    ASSERT_TRUE(res);
    Value params = Json::parseOr(res->body, Value());
    for (const char* key : {"login_url", "login_url_afterConsent", "amf_smartGate_url", "sfs_url", "register_log",
                            "flash_full_log", "base_res_url", "locale_url"}) {
        // rfind with position 0 can match only at the start, so this checks that each address
        // begins with the server's own.
        EXPECT_EQ(params.get(key).toString().rfind(server.url("/"), 0), 0u) << key;
    }
    EXPECT_EQ(params.get("page_faq").toString(), "faq");
    auto config = client->Get("/sfs/config.xml");
    ASSERT_TRUE(config);
    EXPECT_NE(config->body.find("<zone>bingo</zone>"), std::string::npos);
}

// Goes through the three states of a guest: unknown, where the reply asks for consent and has no
// signature; consenting, where it is signed; and returning, where the same id comes back without
// the question.
TEST_F(BackendHttpTest, GuestLoginAsksForConsentOnceThenSigns) {
    Value first = postJson("/login", guestForm("abc"));
    EXPECT_EQ(first.get("show_consent").toInt(), 1);
    EXPECT_FALSE(first.has("user_sig"));
    std::string id = first.get("user_id").toString();

    httplib::Params consent = guestForm("abc");
    consent.emplace("show_consent", "1");
    consent.emplace("user_id", id);
    Value done = postJson("/login/consent", consent);
    EXPECT_EQ(done.get("user_id").toString(), id);
    // Checked with the server's own signer, against the id it was issued for.
    EXPECT_TRUE(server.signer().verify(id, done.get("user_sig").toString()));

    Value again = postJson("/login", guestForm("abc"));
    EXPECT_EQ(again.get("show_consent").toInt(), 0) << "consent is asked once per player";
    EXPECT_EQ(again.get("user_id").toString(), id) << "one device hash, one player";
    EXPECT_NE(postJson("/login", guestForm("other")).get("user_id").toString(), id);
}

TEST_F(BackendHttpTest, ConsentForAnotherPlayerOrWithoutConsentIsRefused) {
    std::string id = postJson("/login", guestForm("abc")).get("user_id").toString();
    postJson("/login", guestForm("xyz"));
    // The form identifies guest "xyz" but carries the id that belongs to "abc", so consent cannot
    // be given in another player's name.
    httplib::Params wrongPlayer = guestForm("xyz");
    wrongPlayer.emplace("show_consent", "1");
    wrongPlayer.emplace("user_id", id);
    httplib::Params noConsent = guestForm("abc");
    noConsent.emplace("user_id", id);
    // The third form comes from a device that never logged in, so there is no player to consent
    // for.
    for (const auto& form : {wrongPlayer, noConsent, guestForm("never-seen")}) {
        int status = 0;
        Value reply = postJson("/login/consent", form, &status);
        EXPECT_FALSE(reply.has("user_id"));
        EXPECT_TRUE(reply.has("error"));
        EXPECT_EQ(status, 400);
    }
    // In turn without the guest's id, without the type, and without any field.
    for (const httplib::Params& form :
         {httplib::Params{{"type", "guest"}}, httplib::Params{{"net_usr_id", "abc"}}, httplib::Params{}}) {
        int status = 0;
        EXPECT_TRUE(postJson("/login", form, &status).has("error")) << "a login lacking its fields";
        EXPECT_EQ(status, 400);
    }
}

TEST_F(BackendHttpTest, LogEndpointsStoreTheirRecords) {
    client->Post("/log/register", httplib::Params{{"type", "ERROR"}, {"data", "boom"}});
    // The full log needs a valid signature for its user, while the register log above is sent
    // without one.
    client->Post(
        "/log/full",
        httplib::Params{{"user_id", "3"}, {"user_sig", server.signer().sign("3")}, {"data", "<pre>log</pre>"}});
    auto records = server.logs().records("register");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].get("data").toString(), "boom");
    ASSERT_EQ(server.logs().records("full").size(), 1u);
    EXPECT_EQ(server.logs().records("full")[0].get("data").toString(), "<pre>log</pre>");
    EXPECT_FALSE(server.logs().records("full")[0].has("user_sig")) << "the signature is not stored";
}

// A full log comes from a signed-in player, within the player's quota of uploads an hour.
TEST_F(BackendHttpTest, TheFullLogNeedsASessionAndKeepsToItsQuota) {
    // The cases run in order against one server, and the order counts: three refused uploads come
    // first, then a full quota that must still be accepted. A refusal that used up quota would
    // make a later "within the quota" case fail.
    struct Case {
        const char* what;
        std::string user, signature, data;
        int status;
    };
    const std::string sig4 = server.signer().sign("4");
    std::vector<Case> cases{
        {"no signature", "4", "", "a", 403},
        {"another player's signature", "4", server.signer().sign("5"), "a", 403},
        {"larger than the player's budget", "4", sig4, std::string((8u << 20) + 1, 'x'), 413},
    };
    // The number comes from the default options, which the fixture leaves as they are, so the test
    // follows a changed default.
    for (int i = 1; i <= BackendOptions().logLimits.fullLogsPerWindow; ++i)
        cases.push_back({"within the quota", "4", sig4, "log " + std::to_string(i), 200});
    cases.push_back({"one more within the hour", "4", sig4, "one more", 429});
    cases.push_back({"another player's quota is its own", "5", server.signer().sign("5"), "b", 200});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto res = client->Post("/log/full",
                                httplib::Params{{"user_id", c.user}, {"user_sig", c.signature}, {"data", c.data}});
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
    }
    // Player 4's whole quota and player 5's one upload; the refused ones leave no record.
    EXPECT_EQ(server.logs().records("full").size(),
              static_cast<std::size_t>(BackendOptions().logLimits.fullLogsPerWindow + 1));
}

TEST_F(BackendHttpTest, ServesDataFilesAndRefusesPathsOutsideIt) {
    auto ok = client->Get("/files/sub/doc.xml");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, "<doc/>");
    // Covers climbing out with plain and percent-encoded dots, an absolute path behind a double
    // slash, the link, a folder and a missing file.
    for (const char* path : {"/files/../outside.txt", "/files/sub/../../outside.txt", "/files/%2e%2e/outside.txt",
                             "/files/sub/%2e%2e/%2e%2e/outside.txt", "/files//etc/passwd", "/files/link", "/files/sub",
                             "/files/missing.xml"}) {
        auto res = client->Get(path);
        ASSERT_TRUE(res) << path;
        // The exact refusal is left open; what counts is that the request does not succeed and the
        // outside file's text does not leak.
        EXPECT_NE(res->status, 200) << path;
        EXPECT_EQ(res->body.find("secret"), std::string::npos) << path;
    }
}

TEST_F(BackendHttpTest, DocumentsGoCompressedToClientsThatTakeGzipAndFollowTheirFile) {
    const fs::path file = fs::path(options().dataDir) / "sub" / "doc.json";
    // Returns the encoding header together with the body. The client library unpacks a gzip body
    // but keeps the header, so the pair shows both how the text travelled and that it arrived
    // whole.
    const auto get = [&](const char* encoding) {
        auto res = client->Get("/files/sub/doc.json", httplib::Headers{{"Accept-Encoding", encoding}});
        EXPECT_TRUE(res);
        return res ? std::make_pair(res->get_header_value("Content-Encoding"), res->body)
                   : std::make_pair(std::string("none"), std::string());
    };
    std::ofstream(file) << R"({"frames": [1, 2, 3]})";
    EXPECT_EQ(get("gzip, deflate"), std::make_pair(std::string("gzip"), std::string(R"({"frames": [1, 2, 3]})")));
    EXPECT_EQ(get("identity"), std::make_pair(std::string(), std::string(R"({"frames": [1, 2, 3]})")));
    // A file changed after its first compression is compressed again.
    std::ofstream(file) << R"({"frames": [4]})";
    // A compressed copy kept from the first request would bring back the old frames here.
    EXPECT_EQ(get("gzip"), std::make_pair(std::string("gzip"), std::string(R"({"frames": [4]})")));
    // Pictures are compressed already and go as they are.
    std::ofstream(fs::path(options().dataDir) / "sub" / "pic.png") << "png";
    auto picture = client->Get("/files/sub/pic.png", httplib::Headers{{"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->get_header_value("Content-Encoding"), "");
    EXPECT_EQ(picture->body, "png");
}

TEST_F(BackendHttpTest, GeneratedMusicIsServedUnderSoundsAndNothingOutsideItsFolder) {
    for (const auto& [path, body] : std::vector<std::pair<std::string, std::string>>{
             {"/files/sounds/bg_room.mp3", "generated"}, {"/files/sounds/shipped.mp3", "shipped"}}) {
        auto res = client->Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 200) << path;
        EXPECT_EQ(res->body, body) << path;
    }
    // Besides the ways out of the folder, this asks for the folder itself, and for a track outside
    // /files/sounds, which must not be found there.
    for (const char* path :
         {"/files/sounds/../outside.txt", "/files/sounds/%2e%2e/outside.txt", "/files/sounds/%2e%2e/%2e%2e/outside.txt",
          "/files/sounds/", "/files/sounds", "/files/bg_room.mp3", "/files/sounds/missing.mp3"}) {
        auto res = client->Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_NE(res->status, 200) << path;
        EXPECT_EQ(res->body.find("secret"), std::string::npos) << path;
    }
}

TEST_F(BackendHttpTest, GatewayRefusesWhatIsNotARemotingPacket) {
    // The length is given because the first byte is zero: built from the bare literal, the string
    // would be empty.
    auto res = client->Post("/gateway", std::string("\x00\x03\x00", 3), "application/x-amf");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
}

TEST_F(BackendHttpTest, TheFullLogTakesLargeUploads) {
    std::string log(300000, 'x');
    // These characters have a meaning of their own in a form body, so the exact comparison below
    // also proves that escaping and unescaping agree.
    log += " & = % + <pre>";
    client->Post("/log/full",
                 httplib::Params{{"user_id", "3"}, {"user_sig", server.signer().sign("3")}, {"data", log}});
    auto records = server.logs().records("full");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].get("data").toString(), log);
}

// New players come at a bounded rate from one address and from all together; players who exist
// still log in, and the counts start again with the next window.
TEST(BackendNewPlayers, NewGuestsAreBoundedPerAddressAndInAll) {
    BackendOptions o;
    o.db = ":memory:";
    o.dataDir = BINGO_SOURCE_DIR;
    o.secret = "test-secret";
    // Two new players per address, three in all, in a window of 60 seconds, as the steps below
    // play out.
    o.newPlayerLimits = {2, 3, 60};
    std::int64_t now = 1700000000;
    // The clock reads now by reference, so raising it between requests moves the server's time.
    Backend server(o, [&now] { return now; });
    ASSERT_TRUE(server.start());
    // A guest login sent from one of the loopback addresses.
    asio::io_context io;
    // Uses a bare socket because the request must leave from a chosen address; binding to port 0
    // leaves the port to the system. Returns the HTTP status, or 0 when the answer is too short to
    // hold one.
    const auto loginFrom = [&](const std::string& from, const std::string& device) {
        asio::ip::tcp::socket socket(io);
        socket.open(asio::ip::tcp::v4());
        socket.bind({asio::ip::make_address(from), 0});
        socket.connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(server.httpPort())});
        const std::string body = "type=guest&net_usr_id=" + device + "&device_id=" + device;
        asio::write(socket, asio::buffer("POST /login HTTP/1.1\r\nHost: x\r\nContent-Type: "
                                         "application/x-www-form-urlencoded\r\nContent-Length: " +
                                         std::to_string(body.size()) + "\r\n\r\n" + body));
        std::string answer;
        asio::error_code ec;
        char chunk[4096];
        // Reads until the server closes the connection or an error occurs. The failing read adds
        // no bytes, so what came before it is kept.
        while (!ec)
            answer.append(chunk, socket.read_some(asio::buffer(chunk), ec));
        // "HTTP/1.1 " takes nine characters, so the three after it are the status: "HTTP/1.1 429"
        // gives 429.
        return answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0;
    };
    struct Step {
        const char* what;
        std::string from;
        std::string device;
        std::int64_t later;
        int status;
    };
    // Guests a and b fill the first address, so c is refused, while a exists and still gets in.
    // Guest d is the third new player in all, which works only because the refused c was not
    // counted, and e would be the fourth. Sixty seconds later the counts start again and c is
    // accepted.
    const Step steps[] = {
        {"a new guest", "127.0.0.1", "a", 0, 200},
        {"a second from the address", "127.0.0.1", "b", 0, 200},
        {"a third from the address", "127.0.0.1", "c", 0, 429},
        {"a guest who exists", "127.0.0.1", "a", 0, 200},
        {"a new guest from another address", "127.0.0.2", "d", 0, 200},
        {"one over all addresses' bound", "127.0.0.3", "e", 0, 429},
        {"the next window", "127.0.0.1", "c", 60, 200},
    };
    for (const auto& step : steps) {
        now += step.later;
        EXPECT_EQ(loginFrom(step.from, step.device), step.status) << step.what;
    }
    EXPECT_FALSE(server.players().findByLoginKey("guest:e")) << "a refused guest is not made";
}

}  // namespace

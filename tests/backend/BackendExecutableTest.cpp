/*
 * Runs the built bingo-backend as a child process and watches it from outside: its ready line,
 * exit status, log and database file. Process starts the child with pipes on its output and kills
 * it at the end of the scope, while the tests speak to it over HTTP and the game port. The ports
 * are known only from the ready line, so each test reads that line before it connects. A test that
 * has waited for the child itself sets pid to -1, which tells the destructor to leave it alone.
 */
#include "gameserver/LoopbackPlayer.h"

#include "backend/Database.h"
#include "backend/PlayerStore.h"
#include "platform/value/Json.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Starts bingo-backend with the flags and reads its first line of output.
struct Process {
    // Above 0 while there is a child to end. Once a child has been waited for, its number may go
    // to another process, so it must not be signalled again.
    pid_t pid = -1;
    FILE* out = nullptr;
    // The log, when asked for.
    FILE* err = nullptr;

    // openFiles above 0: the process may hold that many descriptors, and its log is read here.
    explicit Process(const std::string& dbPath, std::vector<std::string> extra = {}, rlim_t openFiles = 0) {
        // Port 0 lets the system pick free ports, so tests running side by side do not collide.
        std::vector<std::string> args{"--host", "127.0.0.1", "--http-port", "0",      "--game-port",
                                      "0",      "--db",      dbPath,        "--data", BINGO_SOURCE_DIR};
        args.insert(args.end(), extra.begin(), extra.end());
        int fds[2];
        int log[2] = {-1, -1};
        // When a pipe cannot be made, pid stays -1 and out null; line() then answers an empty
        // string and ready() false.
        if (pipe(fds) != 0 || (openFiles > 0 && pipe(log) != 0)) return;
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            if (openFiles > 0) {
                dup2(log[1], STDERR_FILENO);
                close(log[0]);
                // The soft and hard limits are set alike, so the child cannot simply raise its
                // soft limit again. Both carry over through execv.
                const rlimit limit{openFiles, openFiles};
                setrlimit(RLIMIT_NOFILE, &limit);
            }
            std::string exe = std::string(BINGO_BINARY_DIR) + "/bingo-backend";
            // execv takes a null-terminated list of plain pointers. These point into exe and args,
            // which must stay unchanged until the call.
            std::vector<char*> argv{exe.data()};
            for (auto& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            // Reached only when execv fails. _exit ends the forked copy without running the test
            // program's exit handlers or flushing its buffers a second time.
            _exit(127);
        }
        // The parent must drop its copy of the write end; with it open, reading would never meet
        // the end of the output after the child is gone.
        close(fds[1]);
        out = fdopen(fds[0], "r");
        if (openFiles > 0) {
            close(log[1]);
            err = fdopen(log[0], "r");
        }
    }
    ~Process() {
        if (out) fclose(out);
        if (err) fclose(err);
        if (pid > 0) {
            kill(pid, SIGKILL);
            // Collects the killed child, which would otherwise stay behind as a zombie.
            waitpid(pid, nullptr, 0);
        }
    }
    // Blocks until a line arrives, and gives at most 255 characters of it. The end of the output
    // and a missing stream both read as an empty string.
    std::string line() {
        char buf[256] = {};
        return out && fgets(buf, sizeof buf, out) ? std::string(buf) : std::string();
    }
    // Reads the ready line's ports.
    bool ready(int& http, int& game) { return std::sscanf(line().c_str(), "ready http=%d game=%d", &http, &game) == 2; }
};

void removeDatabase(const std::string& path) {
    // SQLite in WAL mode keeps two side files next to the database; one left from an earlier run
    // must not meet a new database. A file that does not exist is ignored.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::remove((path + suffix).c_str());
}

}  // namespace

TEST(BackendExecutable, PrintsReadyAndStopsCleanlyOnTerm) {
    std::string db = std::string(BINGO_BINARY_DIR) + "/backend-executable-test.sqlite";
    removeDatabase(db);
    Process backend(db);
    ASSERT_GT(backend.pid, 0);
    std::string ready = backend.line();
    int http = 0, game = -1;
    ASSERT_EQ(std::sscanf(ready.c_str(), "ready http=%d game=%d", &http, &game), 2) << ready;
    EXPECT_GT(http, 0);
    EXPECT_GT(game, 0);
    EXPECT_NE(game, http);

    httplib::Client client("127.0.0.1", http);
    auto res = client.Get("/bootup");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);

    kill(backend.pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(backend.pid, &status, 0), backend.pid);
    backend.pid = -1;
    // A normal exit with status 0 shows that the process handled SIGTERM, since its default action
    // would have ended it by the signal.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Buys cards in a running round, kills the server, and starts it again on the same file. The chips
// must be down after the kill and back at the starting amount after the restart, without the
// player logging in again.
TEST(BackendExecutable, CardsOfARoundCutShortByAKillAreRefundedAtTheNextStart) {
    const std::string db = std::string(BINGO_BINARY_DIR) + "/backend-refund-test.sqlite";
    removeDatabase(db);
    // Slow calls keep the round running until the kill.
    const std::vector<std::string> flags{"--secret",
                                         "refund-secret",
                                         "--zone-password",
                                         "zone-pw",
                                         "--start-countdown",
                                         "1",
                                         "--countdown-step-ms",
                                         "10",
                                         "--call-interval-ms",
                                         "60000",
                                         "--data",
                                         std::string(BINGO_SOURCE_DIR) + "/assets"};
    std::string userId;
    {
        Process backend(db, flags);
        int http = 0, game = 0;
        ASSERT_TRUE(backend.ready(http, game));
        httplib::Client client("127.0.0.1", http);
        const httplib::Params guest{{"type", "guest"}, {"net_usr_id", "refund"}, {"device_id", "refund"}};
        auto first = client.Post("/login", guest);
        ASSERT_TRUE(first);
        userId = platform::Json::parseOr(first->body, platform::Value()).get("user_id").toString();
        auto consent = guest;
        consent.emplace("show_consent", "1");
        consent.emplace("user_id", userId);
        // Only the reply to the consent carries the signature, and the game server's password is
        // composed from it, so the two HTTP calls have to come before the game login.
        auto done = client.Post("/login/consent", consent);
        ASSERT_TRUE(done);
        const auto signature = platform::Json::parseOr(done->body, platform::Value()).get("user_sig").toString();

        testsupport::LoopbackPlayer player(static_cast<std::uint16_t>(game), userId, false);
        player.password = core::ZoneLoginPassword::compose("zone-pw", signature);
        player.start();
        ASSERT_TRUE(testsupport::pollUntil({&player.client}, [&] { return !player.rooms.empty(); }));
        player.join("room_1_card4");
        ASSERT_TRUE(testsupport::pollUntil({&player.client},
                                           [&] { return player.count(core::SFSProConstants::AEVT_USR_STATE) == 1; }));
        player.buy(2);
        // Waits for the server's answer to the purchase; killing it earlier could leave nothing
        // paid and nothing to refund.
        ASSERT_TRUE(testsupport::pollUntil({&player.client},
                                           [&] { return player.count(core::SFSProConstants::AENT_JOIN_GAME) == 1; }));
        // SIGKILL cannot be caught, so the server gets no chance to refund on its way out.
        kill(backend.pid, SIGKILL);
        waitpid(backend.pid, nullptr, 0);
        backend.pid = -1;
    }
    // Opens the file afresh on each call and closes it on return. Both calls are made while no
    // server is running.
    const auto chipsNow = [&] {
        backend::Database database(db);
        backend::PlayerStore players(database);
        return players.find(std::stoll(userId))->chips;
    };
    EXPECT_LT(chipsNow(), backend::PlayerStore::kStartChips);
    {
        Process backend(db, flags);
        int http = 0, game = 0;
        ASSERT_TRUE(backend.ready(http, game));
        // Stopped as soon as it is ready, so the refund has to be finished or under way by then
        // and survive the shutdown.
        kill(backend.pid, SIGTERM);
        waitpid(backend.pid, nullptr, 0);
        backend.pid = -1;
    }
    EXPECT_EQ(chipsNow(), backend::PlayerStore::kStartChips);
    backend::Database database(db);
    backend::Database::Statement check(database, "PRAGMA integrity_check");
    // SQLite answers a single row "ok" when it finds no damage, and otherwise rows that describe
    // it.
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.text(0), "ok");
    removeDatabase(db);
}

// At the descriptor limit the HTTP listener waits instead of spinning: it logs the failure once
// an interval, and serves again as soon as descriptors are free.
TEST(BackendExecutable, AtTheDescriptorLimitTheListenerBacksOffAndServesAgain) {
    testsupport::TempFolder folder;
    // The child may hold 64 descriptors and the test opens 100 connections, so accepting must
    // fail. The long header timeout is there for connections that never send a request.
    Process backend((folder.path() / "players.sqlite").string(), {"--header-timeout-ms", "60000"}, 64);
    int http = 0, game = 0;
    ASSERT_TRUE(backend.ready(http, game));
    asio::io_context io;
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> held;
    for (int i = 0; i < 100; ++i) {
        held.push_back(std::make_unique<asio::ip::tcp::socket>(io));
        // The kernel completes connections into the listen queue, so connecting does not depend on
        // the server accepting them.
        held.back()->connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(http)});
    }
    // Blocks for the next line of the child's log. The marker text stands for the end of the
    // stream, which lets the loops below stop if the child dies.
    auto logLine = [&] {
        char buf[512] = {};
        return fgets(buf, sizeof buf, backend.err) ? std::string(buf) : std::string("(end of log)");
    };
    std::string line;
    while ((line = logLine()).find("accepting failed") == std::string::npos && line != "(end of log)") {}
    ASSERT_NE(line.find("[HttpFrontDoor] accepting failed"), std::string::npos) << line;
    // Closes the test's ends, after which the server can release its descriptors and accept again.
    held.clear();
    httplib::Client client("127.0.0.1", http);
    int status = 0;
    while (status != 200) {
        const auto res = client.Get("/bootup");
        // No answer counts as status 0, so the request is repeated until the listener has
        // recovered.
        status = res ? res->status : 0;
    }
    // Ending the child also ends its log, and that ends the counting loop below.
    kill(backend.pid, SIGTERM);
    // Starts at 1 for the failure line already read above.
    int failures = 1;
    while ((line = logLine()) != "(end of log)")
        failures += line.find("accepting failed") != std::string::npos;
    EXPECT_LE(failures, 3) << "the failures are logged once an interval";
}

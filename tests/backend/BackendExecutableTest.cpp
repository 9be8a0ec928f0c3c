#include "gameserver/LoopbackPlayer.h"

#include "backend/Database.h"
#include "backend/PlayerStore.h"
#include "platform/value/Json.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Starts bingo-backend with the flags and reads its first line of output.
struct Process {
    pid_t pid = -1;
    FILE* out = nullptr;

    explicit Process(const std::string& dbPath, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--host", "127.0.0.1", "--http-port", "0",      "--game-port",
                                      "0",      "--db",      dbPath,        "--data", BINGO_SOURCE_DIR};
        args.insert(args.end(), extra.begin(), extra.end());
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            std::string exe = std::string(BINGO_BINARY_DIR) + "/bingo-backend";
            std::vector<char*> argv{exe.data()};
            for (auto& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        out = fdopen(fds[0], "r");
    }
    ~Process() {
        if (out) fclose(out);
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    std::string line() {
        char buf[256] = {};
        return out && fgets(buf, sizeof buf, out) ? std::string(buf) : std::string();
    }
    // Reads the ready line's ports.
    bool ready(int& http, int& game) { return std::sscanf(line().c_str(), "ready http=%d game=%d", &http, &game) == 2; }
};

void removeDatabase(const std::string& path) {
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
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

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
        auto done = client.Post("/login/consent", consent);
        ASSERT_TRUE(done);
        const auto signature = platform::Json::parseOr(done->body, platform::Value()).get("user_sig").toString();

        testsupport::LoopbackPlayer player(static_cast<std::uint16_t>(game), userId, false);
        player.password = core::ZoneLoginPassword::compose("zone-pw", signature);
        player.start();
        ASSERT_TRUE(testsupport::pollUntil({&player.client}, [&] { return !player.rooms.empty(); }));
        player.join("room_1_card4");
        ASSERT_TRUE(testsupport::pollUntil({&player.client}, [&] { return player.count("rae24") == 1; }));
        player.buy(2);
        ASSERT_TRUE(testsupport::pollUntil({&player.client}, [&] { return player.count("rae19") == 1; }));
        kill(backend.pid, SIGKILL);
        waitpid(backend.pid, nullptr, 0);
        backend.pid = -1;
    }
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
        kill(backend.pid, SIGTERM);
        waitpid(backend.pid, nullptr, 0);
        backend.pid = -1;
    }
    EXPECT_EQ(chipsNow(), backend::PlayerStore::kStartChips);
    backend::Database database(db);
    backend::Database::Statement check(database, "PRAGMA integrity_check");
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.text(0), "ok");
    removeDatabase(db);
}

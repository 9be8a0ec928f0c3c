#include <gtest/gtest.h>

#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts bingo-backend with the flags and reads its first line of output.
struct Process {
    pid_t pid = -1;
    FILE* out = nullptr;

    explicit Process(const std::string& dbPath) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            std::string exe = std::string(BINGO_BINARY_DIR) + "/bingo-backend";
            execl(exe.c_str(), exe.c_str(), "--host", "127.0.0.1", "--http-port", "0", "--game-port", "0", "--db",
                  dbPath.c_str(), "--data", BINGO_SOURCE_DIR, static_cast<char*>(nullptr));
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
};

}  // namespace

TEST(BackendExecutable, PrintsReadyAndStopsCleanlyOnTerm) {
    std::string db = std::string(BINGO_BINARY_DIR) + "/backend-executable-test.sqlite";
    std::remove(db.c_str());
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

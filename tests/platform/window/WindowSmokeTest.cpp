#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/FrameRenderer.h"
#include "platform/window/Window.h"

extern char** environ;

namespace {

// A private X server for the test, started only when no display is set; the test skips when
// none can be had. SDL is pointed at X for the test, whatever driver the run chose for headless
// work.
class PrivateDisplay {
public:
    PrivateDisplay() {
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) savedDriver_ = driver;
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (std::getenv("DISPLAY")) {
            ready_ = true;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) return;
        std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp", nullptr};
        if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
            pid_ = 0;
            close(fds[0]);
            close(fds[1]);
            return;
        }
        close(fds[1]);
        char buf[16] = {};
        ssize_t n = read(fds[0], buf, sizeof buf - 1);
        close(fds[0]);
        if (n <= 0) return;
        std::string display = ":" + std::string(buf, static_cast<size_t>(n));
        while (!display.empty() && (display.back() == '\n' || display.back() == ' ')) display.pop_back();
        setenv("DISPLAY", display.c_str(), 1);
        ready_ = true;
    }
    ~PrivateDisplay() {
        if (savedDriver_.empty())
            unsetenv("SDL_VIDEODRIVER");
        else
            setenv("SDL_VIDEODRIVER", savedDriver_.c_str(), 1);
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        unsetenv("DISPLAY");
    }
    bool ready() const { return ready_; }

private:
    pid_t pid_ = 0;
    bool ready_ = false;
    std::string savedDriver_;
};

// The window's whole life, in a child process: display drivers that SDL loads and unloads keep
// allocations the leak checker cannot name. 0 when all went well, 77 when no window opened.
int windowLife() {
    auto window = platform::window::Window::open(320, 240, "smoke");
    if (!window) return 77;
    if (std::string(SDL_GetCurrentVideoDriver()) != "x11") return 2;

    auto stage = std::make_shared<platform::display::Stage>(320, 240);
    auto square = std::make_shared<platform::display::Shape>();
    square->graphics().beginFill(0x00FF00);
    square->graphics().drawRect(0, 0, 100, 100);
    stage->addChild(square);
    platform::render::FrameRenderer renderer(320, 240);
    for (int frame = 0; frame < 5; ++frame) {
        if (!window->pollEvents(*stage, nullptr, frame * 33.0)) return 3;
        stage->tickFrame();
        if (renderer.renderFrame(*stage, nullptr)) window->present(*renderer.frame());
    }
    if (renderer.framesDrawn() != 1) return 4;

    // A close request from the window system ends the loop.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    if (window->pollEvents(*stage, nullptr, 200) || !window->closeRequested()) return 5;
    window.reset();
    return 0;
}

}  // namespace

TEST(WindowSmoke, OpensShowsFramesTakesInputAndClosesCleanly) {
    PrivateDisplay display;
    if (!display.ready()) GTEST_SKIP() << "no X display and no Xvfb";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(windowLife());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no window could be opened";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "step that failed";
}

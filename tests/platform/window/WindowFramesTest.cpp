#include "platform/window/WindowFrames.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/window/PrivateDisplay.h"

using namespace platform::display;

namespace {

constexpr int FramesW = 320, FramesH = 240;

// Runs in a child process (see WindowSmokeTest): 0 when a frame is counted only when it was
// drawn, with the pixels it presented, and the figures start again after each take; otherwise
// the step that failed; 77 when no window opened.
int framesLife() {
    auto window = platform::window::Window::open(FramesW, FramesH, "frames");
    if (!window) return 77;
    auto stage = std::make_shared<Stage>(FramesW, FramesH);
    auto box = std::make_shared<Shape>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 40, 30);
    stage->addChild(box);
    platform::render::FrameRenderer renderer(FramesW, FramesH, 1);
    platform::window::WindowFrames frames(*window, renderer);
    if (!frames.update(*stage, nullptr, 0)) return 1;
    frames.update(*stage, nullptr, 10);
    auto first = frames.take();
    if (first.frames != 1 || first.pixels != FramesW * FramesH) return 2;
    box->setX(100);
    frames.update(*stage, nullptr, 20);
    auto second = frames.take();
    if (second.frames != 1 || second.pixels <= 0 || second.pixels >= FramesW * FramesH / 4) return 4;
    if (frames.take().frames != 0) return 5;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    if (frames.update(*stage, nullptr, 30)) return 6;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    window.reset();
    return 0;
}

}  // namespace

TEST(WindowFrames, CountsTheFramesDrawnWithWhatTheyPresentedUntilTheWindowCloses) {
    PrivateDisplay display;
    if (!display.ready()) GTEST_SKIP() << "no X display and no Xvfb";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(framesLife());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the window's life ended by a signal";
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no window could be opened";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "step that failed";
}

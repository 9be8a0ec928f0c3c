#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "PrivateDisplay.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/FrameRenderer.h"
#include "platform/window/Window.h"

namespace {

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

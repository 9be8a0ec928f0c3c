#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "PrivateDisplay.h"
#include "platform/display/Bitmap.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/FrameRenderer.h"
#include "platform/window/Window.h"

using namespace platform::display;

namespace {

constexpr int W = 320, H = 240;

// Runs in a child process (see WindowSmokeTest). 0 when the window shows exactly the headless
// full repaint after a run of changes, each uploaded as its dirty rectangles only; otherwise the
// number of the step that failed (10 and up: the changes in turn); 77 when no window opened.
int uploadLife() {
    auto window = platform::window::Window::open(W, H, "upload");
    if (!window) return 77;
    auto stage = std::make_shared<Stage>(W, H);
    stage->setColor(0x203040);
    auto backdrop = std::make_shared<BitmapData>(W, H, false, 0xFF305060);
    backdrop->fillRect({0, 100, W, 30}, 0xFF406070);
    stage->addChild(std::make_shared<Bitmap>(backdrop));
    auto box = std::make_shared<Shape>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRoundRect(0, 0, 40, 30, 10);
    stage->addChild(box);
    auto card = std::make_shared<Sprite>();
    card->graphics().beginFill(0xFFFFFF);
    card->graphics().drawRect(0, 0, 80, 60);
    card->setFilters({std::make_shared<GlowFilter>(0x000000, 0.6, 8, 8, 2)});
    card->setX(200);
    card->setY(140);
    stage->addChild(card);
    auto label = std::make_shared<TextField>();
    label->setAutoSize(TextFieldAutoSize::Left);
    label->setText("12,000");
    label->setX(10);
    label->setY(200);
    stage->addChild(label);

    // A list that scrolls in its window over a flat panel: the frame moves its pixels.
    auto panel = std::make_shared<Shape>();
    panel->graphics().beginFill(0xFFFFFF);
    panel->graphics().drawRect(100, 10, 120, 80);
    stage->addChild(panel);
    auto list = std::make_shared<Sprite>();
    for (int i = 0; i < 6; ++i) {
        auto line = std::make_shared<TextField>();
        line->setAutoSize(TextFieldAutoSize::Left);
        line->setText("line " + std::to_string(i));
        line->setY(i * 16);
        list->addChild(line);
    }
    list->setX(110);
    list->setY(15);
    auto listWindow = std::make_shared<Shape>();
    listWindow->graphics().beginFill(0);
    listWindow->graphics().drawRect(105, 15, 110, 70);
    stage->addChild(listWindow);
    stage->addChild(list);
    list->setMask(listWindow);

    platform::render::FrameRenderer renderer(W, H, 2);
    auto show = [&] {
        if (renderer.renderFrame(*stage, nullptr)) window->present(*renderer.frame(), renderer.repainted());
    };
    show();
    if (window->lastUploadPixels() != W * H) return 2;
    // Each change with the most it may upload: a bitmap whose pixels change is uploaded whole.
    const std::vector<std::pair<std::function<void()>, int>> changes = {
        {[&] { box->setX(60); }, W * H / 8},
        {[&] { label->setText("12,037"); }, W * H / 8},
        {[&] {
             auto daub = std::make_shared<Shape>();
             daub->graphics().beginFill(0xE91E63, 0.8);
             daub->graphics().drawCircle(20, 20, 15);
             card->addChild(daub);
         },
         W * H / 4},
        {[&] { box->setY(150.5); }, W * H / 8},
        {[&] { card->removeChildAt(0); }, W * H / 4},
        {[&] {
             backdrop->fillRect({100, 20, 30, 30}, 0xFFFFFF00);
         },
         W * H},
        {[&] { box->setAlpha(0.5); }, W * H / 8},
        {[&] { list->setY(list->y() - 9); }, W * H / 4},
        {[&] { list->setY(list->y() - 9); }, W * H / 4},
    };
    int step = 10;
    for (const auto& [change, most] : changes) {
        change();
        show();
        if (window->lastUploadPixels() <= 0 || window->lastUploadPixels() > most) return step;
        ++step;
    }
    if (renderer.framesScrolled() != 2) return 6;
    window->pollEvents(*stage, nullptr, 0);
    auto shown = window->snapshot();
    if (!shown) return 4;
    platform::render::FrameRenderer fresh(W, H, 1);
    fresh.renderFrame(*stage, nullptr, true);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (shown->getPixel(x, y) != fresh.frame()->getPixel(x, y)) return 5;

    // SDL's video may be shut down before the window goes (the audio device quits SDL at exit):
    // the window's teardown must not free what SDL already freed. Only video is quit here: SDL_Quit
    // would wait for threads that the test program's parent started and this child lacks.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    window.reset();
    return 0;
}

}  // namespace

TEST(WindowUpload, WindowShowsTheFullRepaintAfterUploadingOnlyDirtyRectangles) {
    PrivateDisplay display;
    if (!display.ready()) GTEST_SKIP() << "no X display and no Xvfb";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(uploadLife());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the window's life ended by a signal";
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no window could be opened";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "step that failed";
}

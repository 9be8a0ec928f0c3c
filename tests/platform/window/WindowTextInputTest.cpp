/*
 * Queues synthetic SDL mouse, text and key events and checks that a single pollEvents call carries
 * them to an input field on the stage. The scenario runs in a forked child that answers through
 * its exit code: the parent turns 77 into a skip and other nonzero codes into a failure.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

#include "PrivateDisplay.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/window/Window.h"

namespace {

void pushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void pushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and its last byte is never written, so the text stays terminated
    // even when it is cut.
    std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
    SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// In a child process, as the smoke test does: a click on the input field, then the window's text
// and key events. 0 when the field holds what was typed, 77 when no window opened.
int typingLife() {
    auto window = platform::window::Window::open(320, 240, "typing");
    if (!window) return 77;
    auto stage = std::make_shared<platform::display::Stage>(320, 240);
    auto field = std::make_shared<platform::display::TextField>();
    platform::display::KeyboardFocus::makeInput(field);
    field->setX(10);
    field->setY(10);
    field->setWidth(200);
    field->setHeight(40);
    stage->addChild(field);
    // The click must come before the text, because it gives the field the focus; (20, 20) lies
    // inside its box from (10, 10) to (210, 50).
    pushButton(SDL_MOUSEBUTTONDOWN, 20, 20);
    pushButton(SDL_MOUSEBUTTONUP, 20, 20);
    pushText("Bingo!");
    pushKey(SDLK_BACKSPACE);
    pushText(" ok");
    window->pollEvents(*stage, nullptr, 0);
    if (platform::display::KeyboardFocus::current() != field.get()) return 2;
    if (field->text() != "Bingo ok") return 3;
    window.reset();
    return 0;
}

}  // namespace

TEST(WindowTextInput, TypedTextAndKeysReachTheFocusedField) {
    PrivateDisplay display;
    if (!display.ready()) GTEST_SKIP() << "no X display and no Xvfb";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // _exit skips destructors, so the child's copy of display does not stop the X server.
    if (child == 0) _exit(typingLife());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no window could be opened";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "step that failed";
}

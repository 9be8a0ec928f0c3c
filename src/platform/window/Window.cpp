/*
 * Keeps a copy of the last presented frame, shows it through the window's surface, and turns SDL
 * events into stage input and owner notices. A frame goes from present() into picture_, and show()
 * carries it from there to the surface, so an exposed or resized window is served without drawing
 * again. Both show() and toFrame() take the frame's place from view(), which keeps clicks in line
 * with the picture. Everything but the static calls relies on open() having made the window and
 * picture_.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

#include "platform/display/KeyboardFocus.h"
#include "platform/display/Mouse.h"

namespace platform::window {

std::unique_ptr<Window> Window::open(int width, int height, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::cerr << "[Window] - no display: " << SDL_GetError() << "\n";
        return nullptr;
    }
    // The window's own pixels, shared with the X server, not a texture of a renderer: without a
    // GPU, a GL renderer draws every present through many software threads.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Owned from here on, so a failed return below runs the destructor, which frees what was made
    // and gives back the video subsystem.
    std::unique_ptr<Window> w(new Window(width, height));
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Four bytes a pixel, which the row copies in present() count on.
    if (w->window_) w->picture_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A surface with alpha blends by default; without this, a blit would mix the new pixels with
    // those already in the window.
    if (w->picture_) SDL_SetSurfaceBlendMode(w->picture_, SDL_BLENDMODE_NONE);
    // A failed window leaves picture_ null, so the first test also keeps a null window from
    // reaching SDL.
    if (!w->picture_ || !SDL_GetWindowSurface(w->window_)) {
        std::cerr << "[Window] - cannot open the window: " << SDL_GetError() << "\n";
        return nullptr;
    }
    // Typed text reaches the stage's focused input field.
    SDL_StartTextInput();
    w->arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    w->hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    return w;
}

Window::~Window() {
    // This surface is plain memory apart from the window, so it is freed even when SDL's video is
    // already shut down.
    if (picture_) SDL_FreeSurface(picture_);
    // Whoever shut SDL down first (the audio device does so at exit) took the window and its
    // cursors with it: freeing them again would free freed memory.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (window_) SDL_DestroyWindow(window_);
    // Pairs with the SDL_InitSubSystem() in open(); SDL counts these, so other users of video keep
    // it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::waitEvents(std::int64_t ms) {
    // With no event to fill, SDL leaves the arrived event queued for pollEvents(). The cap, about
    // 12 days, keeps the cast within int; zero or less returns at once.
    if (ms > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::int64_t>(ms, 1 << 30)));
}

void Window::wake() {
    SDL_Event e{};
    // pollEvents() lets this type fall through to its default case, so it does nothing but end the
    // wait.
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

Window::View Window::view(int windowWidth, int windowHeight) const {
    if (windowWidth == width_ && windowHeight == height_) return {0, 0, width_, height_};
    // The smaller ratio makes the whole frame fit. A 400x300 frame in a 1000x600 window gets
    // min(2.5, 2) = 2, so it stands 800x600 at x 100, y 0.
    const double scale = std::min(double(windowWidth) / width_, double(windowHeight) / height_);
    // At least one pixel each way, because toFrame() divides by these sizes.
    const int w = std::max(1, static_cast<int>(width_ * scale)), h = std::max(1, static_cast<int>(height_ * scale));
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

void Window::toFrame(int& x, int& y) const {
    int ww = width_, wh = height_;
    // Mouse events come in window units, which on a high-DPI display differ from the surface
    // pixels show() uses, so the view is worked out anew here.
    SDL_GetWindowSize(window_, &ww, &wh);
    const View v = view(ww, wh);
    // With a 400-wide frame shown 800 wide at x 100, pointer 300 gives 100. Pointer 99 gives -0.5,
    // which floor makes -1; plain truncation would make it 0, inside the frame.
    x = static_cast<int>(std::floor((x - v.x) * double(width_) / v.w));
    y = static_cast<int>(std::floor((y - v.y) * double(height_) / v.h));
}

bool Window::pollEvents(display::Stage& stage, gpu::Stage* gpuStage, double timeMs) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closeRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    // The stage is switched before the owner hears of it, so the owner's handler
                    // finds it already active.
                    stage.setActive(true);
                    if (notices_.focus) notices_.focus(true);
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    stage.setActive(false);
                    if (notices_.focus) notices_.focus(false);
                }
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && notices_.minimised) notices_.minimised(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED && notices_.minimised) notices_.minimised(false);
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
                // The picture is kept whole: show it again without drawing.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    show({{0, 0, width_, height_}});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // The focused field gets keypad Enter as Return, while the owner's notice carries
                // the key's own code. Releases go to the owner only.
                if (e.type == SDL_KEYDOWN)
                    display::KeyboardFocus::keyDown(e.key.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : e.key.keysym.sym);
                if (notices_.key) notices_.key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
                break;
            case SDL_TEXTINPUT:
                display::KeyboardFocus::typeText(e.text.text);
                break;
            case SDL_MOUSEWHEEL:
                // Purely sideways turns have y 0 and are dropped. A flipped wheel is negated, so
                // -1 arrives as 1 and above 0 keeps its meaning.
                if (notices_.wheel && e.wheel.y != 0)
                    notices_.wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                // Rewrites the event's position in place, so both stages get the same frame
                // coordinates.
                toFrame(e.button.x, e.button.y);
                buttonDown_ = true;
                if (gpuStage) gpuStage->processTouch(0, gpu::TouchPhase::Began, e.button.x, e.button.y, timeMs);
                stage.handleMouseDown(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                toFrame(e.motion.x, e.motion.y);
                // A motion counts as a drag only between a left press and its release; otherwise
                // it is a hover.
                if (gpuStage)
                    gpuStage->processTouch(0, buttonDown_ ? gpu::TouchPhase::Moved : gpu::TouchPhase::Hover, e.motion.x,
                                           e.motion.y, timeMs);
                stage.handleMouseMove(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                toFrame(e.button.x, e.button.y);
                buttonDown_ = false;
                if (gpuStage) gpuStage->processTouch(0, gpu::TouchPhase::Ended, e.button.x, e.button.y, timeMs);
                stage.handleMouseUp(e.button.x, e.button.y);
                break;
            default:
                break;
        }
    }
    // Done after the queue is drained, so the cursor answers to the last pointer position and not
    // to each motion on the way.
    updateCursor(stage);
    return !closeRequested_;
}

void Window::updateCursor(const display::Stage& stage) {
    const std::string& c = display::Mouse::cursor();
    // An explicit button cursor forces the hand, AUTO leaves it to what lies under the pointer,
    // and any other name gives the arrow.
    bool hand = c == display::Mouse::BUTTON || (c == display::Mouse::AUTO && stage.pointerOverButton());
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_SetCursor(hand ? hand_ : arrow_);
}

void Window::present(const display::BitmapData& frame) {
    present(frame, {{0, 0, width_, height_}});
}

void Window::present(const display::BitmapData& frame, const std::vector<render::IntRect>& changed) {
    cairo_surface_t* surface = frame.surface();
    // The copies below use the window's frame size for both buffers, so a frame of another size is
    // dropped.
    if (!surface || frame.width() != width_ || frame.height() != height_) return;
    // Finishes cairo's pending drawing before its memory is read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto* pixels = static_cast<unsigned char*>(picture_->pixels);
    lastUpload_ = 0;
    std::vector<render::IntRect> shown;
    for (const render::IntRect& c : changed) {
        // Clipping keeps the copies inside both buffers.
        render::IntRect r = c.intersect({0, 0, width_, height_});
        if (r.empty()) continue;
        // Row by row, since the two buffers may have different strides.
        for (int y = r.y; y < r.bottom(); ++y)
            std::memcpy(pixels + std::size_t(y) * picture_->pitch + std::size_t(r.x) * 4,
                        data + std::size_t(y) * stride + std::size_t(r.x) * 4, std::size_t(r.w) * 4);
        // Overlapping rectangles count their shared pixels more than once.
        lastUpload_ += r.area();
        shown.push_back(r);
    }
    // Called even with nothing to show, because show() also notices a lost surface.
    show(shown);
}

void Window::show(const std::vector<render::IntRect>& changed) {
    // Asked for each time, as resizing the window invalidates the earlier surface.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    // Told once for each loss, not on every frame that cannot be shown.
    if (!target && !surfaceLost_ && notices_.drawingLost) notices_.drawingLost(SDL_GetError());
    // Cleared once a surface is back, so a later loss is told again.
    surfaceLost_ = !target;
    if (!target || changed.empty()) return;
    const View v = view(target->w, target->h);
    // Size alone is not enough: a window that is only wider holds the frame unscaled but off to
    // one side.
    if (v.w == width_ && v.h == height_ && v.x == 0 && v.y == 0) {
        std::vector<SDL_Rect> rects;
        for (const render::IntRect& r : changed) {
            SDL_Rect area{r.x, r.y, r.w, r.h};
            SDL_BlitSurface(picture_, &area, target, &area);
            rects.push_back(area);
        }
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
        return;
    }
    // Resized: the whole picture, scaled, between black bars.
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_Rect to{v.x, v.y, v.w, v.h};
    // The fill has just wiped the target, so the whole picture is needed whichever rectangles
    // changed.
    SDL_BlitScaled(picture_, nullptr, target, &to);
    SDL_UpdateWindowSurface(window_);
}

}  // namespace platform::window

namespace platform::window {

display::BitmapDataPtr Window::snapshot() {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target || target->w != width_ || target->h != height_) return nullptr;
    auto shot = std::make_shared<display::BitmapData>(width_, height_, false, 0xFF000000);
    cairo_surface_t* surface = shot->surface();
    if (!surface) return nullptr;
    cairo_surface_flush(surface);
    // The window's pixel format is the display's choice, so the pixels are converted, not copied.
    if (SDL_ConvertPixels(width_, height_, target->format->format, target->pixels, target->pitch,
                          SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(surface),
                          cairo_image_surface_get_stride(surface)) != 0)
        return nullptr;
    // What the window shows is opaque, whatever its surface keeps in the unused byte.
    auto* p = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Cairo counts the stride in bytes; p steps in four-byte pixels.
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            p[std::size_t(y) * stride + x] |= 0xFF000000u;
    // The pixels were written directly, so the bitmap has to be told.
    shot->markChanged();
    return shot;
}

bool Window::setClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace platform::window

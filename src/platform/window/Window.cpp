#include "platform/window/Window.h"

#include <SDL.h>

#include <iostream>

#include "platform/display/KeyboardFocus.h"
#include "platform/display/Mouse.h"

namespace platform::window {

std::unique_ptr<Window> Window::open(int width, int height, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::cerr << "[Window] - no display: " << SDL_GetError() << "\n";
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window(width, height));
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w->window_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (w->renderer_) {
        SDL_RenderSetLogicalSize(w->renderer_, width, height);
        w->texture_ =
            SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    if (!w->texture_) {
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
    // Whoever shut SDL down first (the audio device does so at exit) took the window, its renderer
    // and cursors with it: freeing them again would free freed memory.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
                // The texture still holds the whole picture: show it again without uploading.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) show();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (e.type == SDL_KEYDOWN)
                    display::KeyboardFocus::keyDown(e.key.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : e.key.keysym.sym);
                if (notices_.key) notices_.key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
                break;
            case SDL_TEXTINPUT:
                display::KeyboardFocus::typeText(e.text.text);
                break;
            case SDL_MOUSEWHEEL:
                if (notices_.wheel && e.wheel.y != 0)
                    notices_.wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                buttonDown_ = true;
                if (gpuStage) gpuStage->processTouch(0, gpu::TouchPhase::Began, e.button.x, e.button.y, timeMs);
                stage.handleMouseDown(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (gpuStage)
                    gpuStage->processTouch(0, buttonDown_ ? gpu::TouchPhase::Moved : gpu::TouchPhase::Hover, e.motion.x,
                                           e.motion.y, timeMs);
                stage.handleMouseMove(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                buttonDown_ = false;
                if (gpuStage) gpuStage->processTouch(0, gpu::TouchPhase::Ended, e.button.x, e.button.y, timeMs);
                stage.handleMouseUp(e.button.x, e.button.y);
                break;
            default:
                break;
        }
    }
    updateCursor(stage);
    return !closeRequested_;
}

void Window::updateCursor(const display::Stage& stage) {
    const std::string& c = display::Mouse::cursor();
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
    if (!surface || frame.width() != width_ || frame.height() != height_) return;
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    lastUpload_ = 0;
    for (const render::IntRect& c : changed) {
        render::IntRect r = c.intersect({0, 0, width_, height_});
        if (r.empty()) continue;
        SDL_Rect area{r.x, r.y, r.w, r.h};
        SDL_UpdateTexture(texture_, &area, data + std::size_t(r.y) * stride + std::size_t(r.x) * 4, stride);
        lastUpload_ += r.area();
    }
    show();
}

void Window::show() {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace platform::window

namespace platform::window {

display::BitmapDataPtr Window::snapshot() {
    auto shot = std::make_shared<display::BitmapData>(width_, height_, false, 0xFF000000);
    cairo_surface_t* surface = shot->surface();
    if (!surface) return nullptr;
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    cairo_surface_flush(surface);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(surface),
                             cairo_image_surface_get_stride(surface)) != 0)
        return nullptr;
    shot->markChanged();
    return shot;
}

bool Window::setClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace platform::window

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/render/IntRect.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Cursor;

namespace platform::window {

// The desktop window: shows the drawn frame (letterboxed when the window is resized), feeds the
// pointer to both display trees as mouse and touch input, and tells the stage when the window
// gains or loses focus. Headless runs simply never open one. The frame goes up through the
// window's own surface, only the rectangles that changed: on a machine without a GPU that is far
// cheaper than a renderer, which clears and copies the whole picture through software GL.
class Window {
public:
    // What the window tells its owner besides pointer input: keys (the key's SDL code, down or up,
    // auto-repeat), wheel turns over the pointer (above 0 scrolls up), focus and minimising.
    struct Notices {
        std::function<void(int keyCode, bool down, bool repeat)> key;
        std::function<void(int delta)> wheel;
        std::function<void(bool focused)> focus;
        std::function<void(bool minimised)> minimised;
        // The window's surface is gone: nothing drawn can be shown any more.
        std::function<void(const std::string& reason)> drawingLost;
    };

    // Null, with a logged reason, when no display can be had.
    static std::unique_ptr<Window> open(int width, int height, const std::string& title);
    // The system clipboard, reachable while a window is open.
    static bool setClipboardText(const std::string& text);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending window event; `timeMs` stamps the GPU touches. False once the
    // window has been asked to close.
    bool pollEvents(display::Stage& stage, gpu::Stage* gpuStage, double timeMs);
    // Sleeps until a window event arrives or `ms` have passed.
    static void waitEvents(std::int64_t ms);
    // Ends a waitEvents() at once; safe from any thread.
    static void wake();
    void setNotices(Notices notices) { notices_ = std::move(notices); }
    // Uploads the whole frame, or only the rectangles that changed since the last present.
    void present(const display::BitmapData& frame);
    void present(const display::BitmapData& frame, const std::vector<render::IntRect>& changed);
    // What the window shows now, read back from its surface (null when that fails or the window
    // is not at the frame's size).
    display::BitmapDataPtr snapshot();
    // Pixels uploaded to the window by the last present.
    std::int64_t lastUploadPixels() const { return lastUpload_; }
    bool closeRequested() const { return closeRequested_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Window(int width, int height) : width_(width), height_(height) {}
    void updateCursor(const display::Stage& stage);
    // Shows the rectangles of the picture (all of it when the window's size is not the frame's).
    void show(const std::vector<render::IntRect>& changed);
    // Where the frame stands in the window: all of it, or letterboxed when resized.
    struct View {
        int x, y, w, h;
    };
    View view(int windowWidth, int windowHeight) const;
    // A pointer position in the window, in frame pixels.
    void toFrame(int& x, int& y) const;

    int width_, height_;
    SDL_Window* window_ = nullptr;
    // The frame as last presented, kept to show it again on exposure or resizing.
    SDL_Surface* picture_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool handShown_ = false;
    bool buttonDown_ = false;
    bool closeRequested_ = false;
    bool surfaceLost_ = false;
    Notices notices_;
    std::int64_t lastUpload_ = 0;
};

}  // namespace platform::window

#pragma once

#include <functional>

#include "platform/display/DamageJournal.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

enum class StageDisplayState { Normal, FullScreen, FullScreenInteractive };
// How finely the stage is drawn: below High the renderer drops antialiasing.
enum class StageQuality { Low, Medium, High, Best };

// The root of the display list. The host calls tickFrame() at the frame rate and feeds pointer
// input through the handle* calls (stage coordinates); the stage turns them into mouse and touch
// events on the object under the pointer.
class Stage : public DisplayObjectContainer {
public:
    explicit Stage(int width = 2048, int height = 1536);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Dispatches RESIZE when the size changes.
    void setSize(int width, int height);
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    // Told every new rate, so that the loop that ticks the stage runs its frames at it.
    void setFrameRateListener(std::function<void(double)> listener) { frameRateListener_ = std::move(listener); }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);
    StageDisplayState displayState() const { return displayState_; }
    // Dispatches FULLSCREEN when the state changes.
    void setDisplayState(StageDisplayState state);
    StageQuality quality() const { return quality_; }
    void setQuality(StageQuality quality) { quality_ = quality; }

    // One frame: timelines advance, ENTER_FRAME goes to every display object listening for it
    // (on or off the list), then the scripts of the frames just entered run.
    void tickFrame();
    // ACTIVATE or DEACTIVATE to every display object listening for it.
    void setActive(bool active);

    void handleMouseDown(double x, double y);
    void handleMouseMove(double x, double y);
    void handleMouseUp(double x, double y);
    double mouseX() const { return mouseX_; }
    double mouseY() const { return mouseY_; }
    // The object that would take a pointer event at (x, y): the stage when nothing else does.
    DisplayObject* objectUnderPoint(double x, double y);
    // True when the pointer is over a button (a sprite in button mode or a simple button).
    bool pointerOverButton() const;

    // What changed on this stage since the renderer last drew it.
    DamageJournal& journal() const { return journal_; }

private:
    friend class DisplayObject;
    // What a tickFrame() in progress knows: the objects made before it began, and those of them
    // that started listening for ENTER_FRAME during it.
    struct Tick {
        std::uint64_t lastSerial;
        std::vector<DisplayObjectPtr> late;
    };
    static void framedDuringTick(DisplayObject& object);
    static Tick* ticking_;

    void broadcast(const char* type);
    void dispatchPointer(DisplayObject* target, const std::string& mouseType, const char* touchType);
    void updateOver(DisplayObject* target);

    int width_, height_;
    double frameRate_ = 30;
    std::function<void(double)> frameRateListener_;
    std::uint32_t color_ = 0xFFFFFF;
    StageDisplayState displayState_ = StageDisplayState::Normal;
    StageQuality quality_ = StageQuality::High;
    double mouseX_ = 0, mouseY_ = 0;
    bool buttonDown_ = false;
    std::weak_ptr<DisplayObject> downTarget_;
    std::weak_ptr<DisplayObject> overTarget_;
    mutable DamageJournal journal_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace platform::display

#pragma once

#include <map>
#include <string>

#include "platform/gpu/Container.h"
#include "platform/gpu/TouchPhase.h"

namespace platform::gpu {

// The root of the GPU scene graph. Its stage coordinates are mapped onto the screen by the
// viewport rectangle (screen pixels); pointer input comes in screen pixels and goes out as
// touch events on the node under the finger.
class Stage : public Container {
public:
    // Raised with a StageErrorEvent when drawing cannot go on; the text starts with NO_CONTEXT
    // when no rendering context is to be had.
    static constexpr const char* FATAL_ERROR = "gpuStage.fatalError";
    static constexpr const char* NO_CONTEXT = "No rendering context is available";

    Stage(int stageWidth, int stageHeight);
    ~Stage() override;

    // The stage the host created (null until then).
    static Stage* current() { return current_; }
    static void setCurrent(Stage* stage) { current_ = stage; }

    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    void setStageSize(int width, int height);
    const display::Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(const display::Rectangle& r);
    // Whether the viewport rectangle has been fitted to the screen: the game's first viewport on
    // this stage does it, the viewports of the contexts a reload starts on it leave it.
    bool viewPortFitted() const { return viewPortFitted_; }
    void setViewPortFitted() { viewPortFitted_ = true; }
    display::Point screenToStage(double screenX, double screenY) const;

    // A press keeps its target until it ends; hovers go to whatever is under the pointer.
    void processTouch(int id, TouchPhase phase, double screenX, double screenY, double timeMs);

    Node* hitTest(const display::Point& local) override;

    // What the host calls when the screen it draws to is lost for good.
    void reportFatalError(const std::string& text);

private:
    struct Active {
        std::weak_ptr<Node> target;
        double x, y;
    };
    int stageWidth_, stageHeight_;
    display::Rectangle viewPort_;
    bool viewPortFitted_ = false;
    std::map<int, Active> touches_;
    static inline Stage* current_ = nullptr;
};

}  // namespace platform::gpu

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseView.h"
#include "core/view/animator/FrameRecord.h"
#include "core/view/animator/KeyframeScript.h"
#include "platform/display/Sprite.h"

namespace core {

// Plays a keyframe script on a sprite and its children, one frame per display frame while
// playing, looping after the last frame. The sprite becomes the animator's only child.
class ScriptAnimator : public BaseView {
public:
    static constexpr int DATA_FORMAT_1 = KeyframeScript::DATA_FORMAT_1;
    static constexpr int DATA_FORMAT_2 = KeyframeScript::DATA_FORMAT_2;

    // script: the keyframe object or its JSON text. Nothing renders until the first frame move.
    ScriptAnimator(std::shared_ptr<platform::display::DisplayObjectContainer> display, const platform::Value& script,
                   int totalFrames, double scale = 1, int dataFormat = DATA_FORMAT_1);
    // frames: a script read once with KeyframeScript::readShared; its frame count is the total.
    ScriptAnimator(std::shared_ptr<platform::display::DisplayObjectContainer> display, KeyframeScript::Shared frames,
                   double scale = 1);
    ~ScriptAnimator() override;

    void play();
    void stop();
    void prevFrame();
    void nextFrame();
    void gotoAndPlay(unsigned frame);
    void gotoAndStop(unsigned frame);
    // Ends on the last frame that carries the label; nothing happens when none does.
    void gotoAndStopToFrame(const std::string& label);

    const std::shared_ptr<platform::display::DisplayObjectContainer>& display() const { return _display; }
    int currentFrame() const { return _currentFrame; }
    std::optional<std::string> currentFrameLabel() const { return getFrameLable(_currentFrame); }
    std::optional<std::string> getFrameLable(int frame) const;
    int totalFrames() const { return _totalFrames; }
    bool isPlaying() const { return _playing; }

    void cleanUp() override;
    // Cleans up as cleanUp does but leaves the sprite played on whole, out of the animator, for
    // another play.
    void releaseDisplay();

private:
    void goTo(long long frame);
    void render();
    static void apply(platform::display::DisplayObject& object, const FramePose& pose, double scale);
    void onEnterFrame();

    std::shared_ptr<platform::display::DisplayObjectContainer> _display;
    int _currentFrame = 1;
    int _totalFrames;
    KeyframeScript::Shared _frames;
    bool _playing = false;
    double _scriptScale;
    platform::events::ListenerId _frameListener = 0;
};

}  // namespace core

#pragma once

#include <functional>
#include <map>

#include "platform/display/Sprite.h"

namespace platform::display {

struct FrameLabel {
    std::string name;
    int frame;  // 1-based
};

// A sprite with a timeline: each frame lists the timeline objects shown on it; objects added by
// code stay whatever the frame. The playhead advances one frame per stage frame while playing
// (looping at the end) and runs the script of each frame it enters.
class MovieClip : public Sprite {
public:
    MovieClip();

    int totalFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    // The label of the current frame or of the nearest labelled frame before it; empty if none.
    std::string currentLabel() const;
    // The label of exactly the current frame; empty if none.
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& currentLabels() const { return labels_; }
    bool isPlaying() const { return playing_; }

    // Timeline set-up (art libraries build clips with these). Frames are 1-based.
    void setTotalFrames(int count);
    void setFrameObjects(int frame, std::vector<DisplayObjectPtr> objects);
    void addFrameLabel(const std::string& name, int frame);
    // Frame index 0-based, as the source's addFrameScript; an empty function removes the script.
    void addFrameScript(int frameIndex, std::function<void()> script);

    void play() { playing_ = totalFrames() > 1; }
    void stop() { playing_ = false; }
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void nextFrame();
    void prevFrame();

protected:
    void advanceFrame() override;
    void runFrameScripts() override;

private:
    int frameOfLabel(const std::string& label) const;
    void enterFrame(int frame, bool runScriptNow);
    void showFrame(int frame);

    std::vector<std::vector<DisplayObjectPtr>> frames_;
    std::vector<FrameLabel> labels_;
    std::map<int, std::function<void()>> scripts_;
    std::vector<DisplayObjectPtr> shown_;
    int current_ = 1;
    bool playing_ = true;
    bool scriptPending_ = false;
};

}  // namespace platform::display

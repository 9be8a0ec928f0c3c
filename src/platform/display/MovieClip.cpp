/*
 * Runs a clip's playhead: jumps and stage steps both go through enterFrame(), which swaps the
 * frame's objects in showFrame() and deals with its script. A jump runs the script at once, while
 * advanceFrame() leaves it pending for runFrameScripts(). The objects last placed by the timeline
 * are kept in shown_, so children added by code are left in place.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

namespace platform::display {

// One empty frame exists from the start, and setTotalFrames() keeps at least one, so
// frames_[current_ - 1] has something to refer to.
MovieClip::MovieClip() : frames_(1) {
    takeFrames();
}

void MovieClip::setTotalFrames(int count) {
    frames_.resize(std::max(count, 1));
    // A playhead past the new end moves to the last frame without running that frame's script.
    if (current_ > totalFrames()) showFrame(totalFrames());
}

void MovieClip::setFrameObjects(int frame, std::vector<DisplayObjectPtr> objects) {
    if (frame < 1) return;
    // Naming a frame past the end lengthens the timeline, with empty frames between.
    if (frame > totalFrames()) frames_.resize(frame);
    frames_[frame - 1] = std::move(objects);
    if (frame == current_) showFrame(current_);
}

void MovieClip::addFrameLabel(const std::string& name, int frame) {
    if (frame < 1 || name.empty()) return;
    labels_.push_back({name, frame});
    // Labels on one frame keep the order they were added in. With "a" then "b" on frame 3,
    // currentLabel() gives "b" there and currentFrameLabel() gives "a".
    std::stable_sort(labels_.begin(), labels_.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
}

void MovieClip::addFrameScript(int frameIndex, std::function<void()> script) {
    // Scripts are stored by 1-based frame, so index 0 goes under key 1.
    if (script)
        scripts_[frameIndex + 1] = std::move(script);
    else
        scripts_.erase(frameIndex + 1);
}

std::string MovieClip::currentLabel() const {
    std::string label;
    for (const FrameLabel& l : labels_)
        if (l.frame <= current_) label = l.name;
    return label;
}

std::string MovieClip::currentFrameLabel() const {
    for (const FrameLabel& l : labels_)
        if (l.frame == current_) return l.name;
    return {};
}

int MovieClip::frameOfLabel(const std::string& label) const {
    for (const FrameLabel& l : labels_)
        if (l.name == label) return l.frame;
    return 0;
}

void MovieClip::showFrame(int frame) {
    current_ = frame;
    const auto& wanted = frames_[frame - 1];
    // An object wanted on both frames is not removed and added again, and one that code has moved
    // to another parent is left there.
    for (const auto& old : shown_)
        if (std::find(wanted.begin(), wanted.end(), old) == wanted.end() && old->parent() == this) removeChild(old);
    // The index is capped because null entries or fewer children can leave the list shorter than
    // i.
    for (size_t i = 0; i < wanted.size(); ++i)
        if (wanted[i] && wanted[i]->parent() != this) addChildAt(wanted[i], std::min(i, numChildren()));
    shown_ = wanted;
}

void MovieClip::enterFrame(int frame, bool runScriptNow) {
    frame = std::clamp(frame, 1, totalFrames());
    // Jumping to the current frame leaves its objects alone but still runs its script.
    bool changed = frame != current_;
    if (changed) showFrame(frame);
    if (!scripts_.count(frame)) return;
    if (runScriptNow) {
        // The script may release the clip's last reference or replace its own entry, so both the
        // clip and a copy of the function are held during the call.
        auto keep = weak_from_this().lock();
        auto script = scripts_[frame];
        script();
    } else {
        scriptPending_ = true;
    }
}

void MovieClip::gotoAndPlay(int frame) {
    playing_ = totalFrames() > 1;
    enterFrame(frame, true);
}

void MovieClip::gotoAndPlay(const std::string& label) {
    // An unknown label gives 0, and the clip carries on as it was.
    if (int f = frameOfLabel(label)) gotoAndPlay(f);
}

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    enterFrame(frame, true);
}

void MovieClip::gotoAndStop(const std::string& label) {
    if (int f = frameOfLabel(label)) gotoAndStop(f);
}

void MovieClip::nextFrame() {
    gotoAndStop(std::min(current_ + 1, totalFrames()));
}

void MovieClip::prevFrame() {
    gotoAndStop(std::max(current_ - 1, 1));
}

void MovieClip::advanceFrame() {
    if (!playing_ || totalFrames() < 2) return;
    // With three frames the playhead goes 1, 2, 3, 1.
    enterFrame(current_ >= totalFrames() ? 1 : current_ + 1, false);
}

void MovieClip::runFrameScripts() {
    if (!scriptPending_) return;
    // Cleared before the call, so one step does not run the script twice.
    scriptPending_ = false;
    auto it = scripts_.find(current_);
    if (it == scripts_.end()) return;
    auto keep = weak_from_this().lock();
    auto script = it->second;
    script();
}

}  // namespace platform::display

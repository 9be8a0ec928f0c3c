/*
 * Steps through the frame records and writes each one onto the display. Every move, whether from
 * the ENTER_FRAME listener or from a caller, goes through goTo, which wraps the number, stores it
 * and calls render. Playing is nothing more than having that listener registered, so play and stop
 * only add and remove it. The records are read only and may be shared with other animators, so all
 * playback state lives in the animator itself.
 */
#include "core/view/animator/ScriptAnimator.h"

#include <algorithm>

#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/UIUtils.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"

namespace core {

using namespace platform::display;

namespace {

// Builds new filter objects on each call. A blur uses only its two radii and the quality; its
// other fields are ignored.
std::vector<BitmapFilterPtr> toFilters(const std::vector<ScriptFilter>& entries) {
    std::vector<BitmapFilterPtr> filters;
    for (const ScriptFilter& f : entries) {
        if (f.type == ScriptFilter::Type::Glow) {
            filters.push_back(std::make_shared<GlowFilter>(f.color, f.alpha, f.blurX, f.blurY, f.strength, f.quality,
                                                           f.inner, f.knockout));
        } else {
            filters.push_back(std::make_shared<BlurFilter>(f.blurX, f.blurY, f.quality));
        }
    }
    return filters;
}

}  // namespace

ScriptAnimator::ScriptAnimator(std::shared_ptr<DisplayObjectContainer> display, const platform::Value& script,
                               int totalFrames, double scale, int dataFormat)
    : ScriptAnimator(std::move(display), KeyframeScript::readShared(script, totalFrames, dataFormat), scale) {}

// _totalFrames must stay declared before _frames in the class: members are initialised in
// declaration order, and the size has to be read before frames is moved from.
ScriptAnimator::ScriptAnimator(std::shared_ptr<DisplayObjectContainer> display, KeyframeScript::Shared frames,
                               double scale)
    : _display(std::move(display)),
      _totalFrames(frames ? static_cast<int>(frames->size()) : 0),
      _frames(std::move(frames)),
      _scriptScale(scale) {
    if (_display) addChild(_display);
    setMouseEnabled(false);
    setMouseChildren(false);
}

// The listener captures this, so it must not outlive the animator. The id is 0 whenever nothing is
// registered.
ScriptAnimator::~ScriptAnimator() {
    if (_frameListener) removeEventListener(_frameListener);
}

void ScriptAnimator::play() {
    // A second call while playing would register a second listener and advance two frames at a
    // time.
    if (_playing || _cleaned) return;
    _playing = true;
    _frameListener = addEventListener(DisplayEvent::ENTER_FRAME, [this](platform::events::Event&) { onEnterFrame(); });
}

void ScriptAnimator::stop() {
    if (!_playing) return;
    _playing = false;
    removeEventListener(_frameListener);
    _frameListener = 0;
}

void ScriptAnimator::onEnterFrame() {
    if (_cleaned) return;
    goTo(static_cast<long long>(_currentFrame) + 1);
}

// Stops at frame 1 rather than wrapping round to the last frame, unlike nextFrame, which loops.
void ScriptAnimator::prevFrame() {
    goTo(std::max(1, _currentFrame - 1));
}
void ScriptAnimator::nextFrame() {
    goTo(static_cast<long long>(_currentFrame) + 1);
}

// The given frame is rendered at once; the next one follows on the next ENTER_FRAME.
void ScriptAnimator::gotoAndPlay(unsigned frame) {
    goTo(frame);
    play();
}

void ScriptAnimator::gotoAndStop(unsigned frame) {
    stop();
    goTo(frame);
}

void ScriptAnimator::gotoAndStopToFrame(const std::string& label) {
    // The loop does not end at the first match, so each matching frame is rendered on the way to
    // the last. A label repeated into filled gap frames therefore ends on the last of them.
    for (int f = 1; f <= _totalFrames; ++f) {
        if (getFrameLable(f) == label) gotoAndStop(static_cast<unsigned>(f));
    }
}

std::optional<std::string> ScriptAnimator::getFrameLable(int frame) const {
    if (!_frames || frame < 1 || frame > _totalFrames) return std::nullopt;
    return (*_frames)[static_cast<std::size_t>(frame - 1)].label;
}

// Frame n is max(1, n mod (N + 1)): 0 and N + 1 both give 1.
void ScriptAnimator::goTo(long long frame) {
    if (_cleaned) return;
    // With 10 frames, 11 % 11 is 0 and gives frame 1, while 25 % 11 gives frame 3. The 64-bit type
    // lets callers add 1 to any int frame without overflow.
    long long wrapped = frame % (static_cast<long long>(_totalFrames) + 1);
    _currentFrame = static_cast<int>(std::max(1LL, wrapped));
    render();
}

// The script scale applies to positions only; scaleX and scaleY are set as the script gives them.
// Values the pose lacks stay unset and leave the object's property as it is.
void ScriptAnimator::apply(DisplayObject& object, const FramePose& pose, double scale) {
    DisplayObject::Pose set;
    if (pose.x) set.x = *pose.x * scale;
    if (pose.y) set.y = *pose.y * scale;
    set.alpha = pose.alpha;
    set.scaleX = pose.scaleX;
    set.scaleY = pose.scaleY;
    set.rotation = pose.rotation;
    object.applyPose(set);
    if (pose.filters) object.setFilters(toFilters(*pose.filters));
}

void ScriptAnimator::render() {
    if (_cleaned || !_display || !_frames || _totalFrames < 1) return;
    Guard::reported([&] {
        int frame = std::clamp(_currentFrame, 1, _totalFrames);
        const FrameRecord& record = (*_frames)[static_cast<std::size_t>(frame - 1)];
        apply(*_display, record.self, _scriptScale);
        // The child count is read again on each pass, because a clip's frame script may remove
        // children during the loop.
        for (std::size_t i = 0; i < record.children.size() && i < _display->numChildren(); ++i) {
            // Held: a clip's frame script may take it out of the display.
            const DisplayObjectPtr child = _display->children()[i];
            apply(*child, record.children[i], _scriptScale);
            if (!child->isContainer()) continue;
            // Only a nested clip exactly as long as the script is kept in step with it. Clips of
            // another length are posed but their frame is left alone.
            if (auto* clip = dynamic_cast<MovieClip*>(child.get()); clip && clip->totalFrames() == _totalFrames) {
                clip->gotoAndStop(frame);
            }
        }
    });
}

// Playback stops first, so that no frame event arrives while the display and the frames are being
// let go.
void ScriptAnimator::cleanUp() {
    stop();
    UIUtils::cleanUpDisplay(_display);
    _display.reset();
    // The script may be shared: this animator only lets go of it.
    _frames.reset();
    BaseView::cleanUp();
}

void ScriptAnimator::releaseDisplay() {
    // Emptying _display and detaching the sprite before cleanUp keeps the clean-up from reaching
    // it. The local pointer holds the sprite until the function ends.
    const auto display = std::move(_display);
    if (display && display->parent() == this) removeChild(display);
    cleanUp();
}

}  // namespace core

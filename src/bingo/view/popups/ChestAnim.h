#pragma once

#include <functional>
#include <memory>

#include "bingo/core/models/reward/Reward.h"
#include "bingo/core/view/BingoView.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MovieClip.h"

namespace bingo {

// One chest of the round's summary. Opening it shows the reward found inside and plays the
// chest's keyframe script of 80 frames, 1.5 frames a tick (frames 2, 4, ... 80), then reports
// the end.
class ChestAnim : public BingoView {
public:
    static constexpr double FRAME_STEP = 1.5;

    explicit ChestAnim(const platform::art::ArtClassPtr& artClass = nullptr);

    void open(const std::shared_ptr<Reward>& reward, std::function<void()> onDone);
    // The script's player over the art's "chest"; null without that child.
    const std::shared_ptr<core::ScriptAnimator>& chest() const { return _chest; }
    const std::shared_ptr<platform::display::MovieClip>& rewardClip() const { return _mc; }
    bool opened() const { return _opened; }
    // The bounds, in `space`, of what shows now: the script keeps the parts of later frames
    // hidden or clear, and those take no room.
    platform::display::Rectangle shownBounds(const platform::display::DisplayObject* space) const;
    void cleanUp() override;

private:
    platform::display::DisplayObjectPtr _art;
    std::shared_ptr<core::ScriptAnimator> _chest;
    // The reward clip inside the chest, which the script shows once the chest is open.
    std::shared_ptr<platform::display::MovieClip> _mc;
    bool _opened = false;
};

}  // namespace bingo

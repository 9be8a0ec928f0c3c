#include "bingo/view/popups/ChestAnim.h"

#include "core/utils/UIUtils.h"
#include "platform/display/TextField.h"

namespace bingo {

using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;

ChestAnim::ChestAnim(const platform::art::ArtClassPtr& artClass) {
    _art = artClass ? artClass->create() : nullptr;
    if (!_art) return;
    addChild(_art);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_art);
    _chest = art ? std::dynamic_pointer_cast<MovieClip>(art->getChildByName("chest")) : nullptr;
    if (!_chest) return;
    _chest->gotoAndStop(_chest->totalFrames());
    _mc = std::dynamic_pointer_cast<MovieClip>(_chest->getChildByName("mc"));
    _chest->gotoAndStop(1);
}

void ChestAnim::open(const std::shared_ptr<Reward>& reward, std::function<void()> onDone) {
    _opened = true;
    const auto& mc = _mc;
    if (mc && reward) {
        const int type = std::atoi(reward->type().c_str());
        if (type >= 1) mc->gotoAndStop(type);
        if (auto txt = std::dynamic_pointer_cast<platform::display::TextField>(mc->getChildByName("txt"))) {
            txt->setText(reward->desc());
        }
        if (reward->type() == Reward::TYPE_COINS && mc->numChildren() > 0) {
            if (auto top = std::dynamic_pointer_cast<MovieClip>(mc->getChildAt(mc->numChildren() - 1)))
                top->gotoAndStop(1);
        }
    }
    if (!_chest) {
        if (onDone) onDone();
        return;
    }
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    core::UIUtils::playAnim(_chest, 1, platform::Callback([weak, onDone] {
                                if (weak.lock() && onDone) onDone();
                            }),
                            false, "", FRAME_STEP);
}

}  // namespace bingo

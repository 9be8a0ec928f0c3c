/*
 * Puts a script player around the chest in the art, shows a reward in it and plays its opening.
 * The constructor finds the clips and rests the chest on frame 1. open() prepares the reward clip
 * before it starts the script, and shownBounds measures what is visible at that moment. If the art
 * has no chest, the end is reported at once.
 */
#include "bingo/view/popups/ChestAnim.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/view/AnimScripts.h"
#include "core/utils/UIUtils.h"
#include "platform/display/TextField.h"

namespace bingo {

using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;

ChestAnim::ChestAnim(const platform::art::ArtClassPtr& artClass) {
    _art = artClass ? artClass->create() : nullptr;
    if (!_art) return;
    addChild(_art);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_art);
    auto chest = art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("chest")) : nullptr;
    if (!chest) return;
    _mc = std::dynamic_pointer_cast<MovieClip>(chest->getChildByName("mc"));
    // The player takes the chest's place in the art, with the chest inside it.
    const int index = art->getChildIndex(chest);
    // Index and position are read before the player is made, since the chest leaves the art when
    // it goes inside the player.
    const double x = chest->x(), y = chest->y();
    _chest = std::make_shared<core::ScriptAnimator>(chest, Value(AnimScripts::POP_GAME_SUMMARY_CHEST),
                                                    AnimScripts::POP_GAME_SUMMARY_CHEST_FRAMES,
                                                    UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
    _chest->setX(x);
    _chest->setY(y);
    art->addChildAt(_chest, static_cast<std::size_t>(std::max(index, 0)));
    _chest->gotoAndStop(1);
}

void ChestAnim::open(const std::shared_ptr<Reward>& reward, std::function<void()> onDone) {
    _opened = true;
    const auto& mc = _mc;
    if (mc && reward) {
        // Type "3" selects frame 3; atoi gives 0 for text that is not a number, and the clip then
        // keeps its frame.
        const int type = std::atoi(reward->type().c_str());
        if (type >= 1) mc->gotoAndStop(type);
        // Looked up after the frame change, because a clip's children depend on the frame it
        // shows.
        if (auto txt = std::dynamic_pointer_cast<platform::display::TextField>(mc->getChildByName("txt"))) {
            txt->setText(reward->desc());
        }
        // For coins, the topmost child, if it is a clip, is stopped on its first frame.
        if (reward->type() == Reward::TYPE_COINS && mc->numChildren() > 0) {
            if (auto top = std::dynamic_pointer_cast<MovieClip>(mc->getChildAt(mc->numChildren() - 1)))
                top->gotoAndStop(1);
        }
    }
    if (!_chest) {
        // There is nothing to play, yet the caller still gets its end signal.
        if (onDone) onDone();
        return;
    }
    // The weak pointer keeps onDone from running once this object is gone. shared_from_this needs
    // the object to be owned by a shared_ptr already.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    core::UIUtils::playScriptAnim(_chest, 1, platform::Callback([weak, onDone] {
                                      if (weak.lock() && onDone) onDone();
                                  }),
                                  false, "", FRAME_STEP);
}

namespace {

platform::display::Rectangle shown(const platform::display::DisplayObject& object,
                                   const platform::display::DisplayObject* space) {
    // A hidden or fully clear object gives an empty rectangle, and its children are not visited.
    if (!object.visible() || object.alpha() <= 0) return {};
    const auto* box = dynamic_cast<const DisplayObjectContainer*>(&object);
    // Leaves and empty containers report their own bounds; a container with children counts only
    // through them, joined into one rectangle in the given space.
    if (!box || box->numChildren() == 0) return object.getBounds(space);
    platform::display::Rectangle all;
    for (std::size_t i = 0; i < box->numChildren(); ++i)
        all = all.unite(shown(*box->getChildAt(i), space));
    return all;
}

}  // namespace

platform::display::Rectangle ChestAnim::shownBounds(const platform::display::DisplayObject* space) const {
    return shown(*this, space);
}

void ChestAnim::cleanUp() {
    // The script stops with the chest, so no frame of it runs after.
    if (_chest) _chest->cleanUp();
    _chest = nullptr;
    _mc = nullptr;
    BingoView::cleanUp();
}

}  // namespace bingo

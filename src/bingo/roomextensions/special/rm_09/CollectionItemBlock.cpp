/*
 * Shows one grid block by choosing a frame of its art and, while it is being dug, setting the
 * counter and crack inside that frame. The owner keeps the dig count and passes it in; the block
 * stores its weight, art and badge. When the art can't be created the frame changes do nothing.
 */
#include "bingo/roomextensions/special/rm_09/CollectionItemBlock.h"

#include <algorithm>

#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/TextField.h"
#include "rules/special/SplRoomGenAStar.h"

namespace bingo {

using namespace platform::display;

void CollectionItemBlock::init(const platform::Value& artClass, int weight) {
    _weight = weight;
    auto cls = artClass.native<platform::art::ArtClass>();
    _art = cls ? std::dynamic_pointer_cast<MovieClip>(cls->create()) : nullptr;
    if (!_art) return;
    addChild(_art);
    _art->gotoAndStop(weight == EMPTY || weight == REWARD ? FRAME_CLEARED : weight == ROCK ? FRAME_ROCK : FRAME_UNDUG);
}

void CollectionItemBlock::addReward(const DisplayObjectPtr& badge) {
    // The old badge leaves the display list before the new one replaces it, so a block shows one
    // badge at most; passing null just removes it.
    if (_badge) core::UIUtils::removeChild(_badge);
    _badge = badge;
    if (_badge) addChild(_badge);
}

void CollectionItemBlock::clearPath() {
    if (_art) _art->gotoAndStop(FRAME_CLEARED);
    if (_badge) core::UIUtils::removeChild(_badge);
    _badge.reset();
}

void CollectionItemBlock::setAsUnDug() {
    if (_art) _art->gotoAndStop(FRAME_UNDUG);
}

void CollectionItemBlock::setState(int weight, int digs, unsigned direction) {
    if (!_art) return;
    // The frame is changed before the children are looked up by name, because the counter and
    // crack are sought in the digging frame.
    _art->gotoAndStop(FRAME_DIGGING);
    auto mc = std::dynamic_pointer_cast<DisplayObjectContainer>(_art->getChildByName("mc"));
    auto counter = std::dynamic_pointer_cast<DisplayObjectContainer>(_art->getChildByName("counterMc"));
    if (auto txt = counter ? std::dynamic_pointer_cast<TextField>(counter->getChildByName("txt")) : nullptr)
        txt->setText(std::to_string(weight - digs));
    auto crack = mc ? std::dynamic_pointer_cast<MovieClip>(mc->getChildByName("crack")) : nullptr;
    if (!crack) return;
    // The last frame shows when one dig is left.
    const int frame = digs < 1 ? 1 : crack->totalFrames() - (weight - digs) + 1;
    // With 10 crack frames, weight 5 and 2 digs the frame is 10 - 3 + 1 = 8. A weight above the
    // frame count could give zero or less, which the clamp raises to 1.
    crack->gotoAndStop(std::clamp(frame, 1, std::max(1, crack->totalFrames())));
    crack->setRotation(direction == SplRoomGenAStar::DIR_LEFT ? 180 : direction == SplRoomGenAStar::DIR_DOWN ? 90 : 0);
}

}  // namespace bingo

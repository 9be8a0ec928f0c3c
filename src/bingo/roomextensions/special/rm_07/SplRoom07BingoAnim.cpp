/*
 * Extends the scripted win animation with the collection item's picture, taking its frame from the
 * "itemId" that SplRoom07CardView::setBingoAnimPayload() adds to the payload.
 */
#include "bingo/roomextensions/special/rm_07/SplRoom07BingoAnim.h"

#include "core/GameEnvironment.h"
#include "platform/display/MovieClip.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom07BingoAnim, "com.torvik.bingo.roomextensions.special.rm_07::SplRoom07BingoAnim")

namespace bingo {

using namespace platform::display;

SplRoom07BingoAnim::SplRoom07BingoAnim() {
    // Without an environment the speed falls back to 2.
    auto env = core::GameEnvironment::current();
    _animSpeed = env && env->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD) ? 8 : 2;
}

void SplRoom07BingoAnim::createUI() {
    BingoAnimWithScriptAnimator::createUI();
    if (!_scriptChild || !_vo || !_vo->payload) return;
    auto icon = std::dynamic_pointer_cast<DisplayObjectContainer>(_scriptChild->getChildByName("iconMc"));
    auto clip = icon ? std::dynamic_pointer_cast<MovieClip>(icon->getChildByName("mc")) : nullptr;
    if (!clip) return;
    const int item = _vo->payload->data().get("itemId").toInt();
    // An id of 0 or less means no item: the clip rests on frame 1, hidden.
    clip->gotoAndStop(item > 0 ? item : 1);
    clip->setVisible(item > 0);
}

}  // namespace bingo

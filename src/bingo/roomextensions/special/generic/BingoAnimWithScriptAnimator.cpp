/*
 * Builds a win overlay by creating the art class carried in the payload and wrapping it in a
 * script animator that moves it by keyframes. The animation plays once or, when it is to be
 * skipped, goes straight to its end. Missing art or script is logged and leaves the overlay empty.
 */
#include "bingo/roomextensions/special/generic/BingoAnimWithScriptAnimator.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/GameEnvironment.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::BingoAnimWithScriptAnimator,
                     "com.torvik.bingo.roomextensions.special.generic::BingoAnimWithScriptAnimator")

namespace bingo {

BingoAnimWithScriptAnimator::BingoAnimWithScriptAnimator() {
    auto env = core::GameEnvironment::current();
    // Speed 3 applies to an AIR build only; without an environment the speed is 2.
    _animSpeed = env && env->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD) ? 3 : 2;
}

void BingoAnimWithScriptAnimator::createUI() {
    setEnabled(false);
    if (!_vo || !_vo->payload) {
        log("ERROR - a scripted win without its art");
        return;
    }
    const auto cls = _vo->payload->data().get("assetClass").native<platform::art::ArtClass>();
    _scriptChild = cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    // After a return here _scriptAnim stays null, so users of scriptAnim() must allow for that.
    if (!_scriptChild || !_vo->script.isObject() || _vo->scriptTotalFrames < 1) {
        log("ERROR - a scripted win without its art or script");
        return;
    }
    _scriptAnim = std::make_shared<core::ScriptAnimator>(_scriptChild, _vo->script, _vo->scriptTotalFrames,
                                                         UILayout::getNum(UILayoutKeys::OVERALL_SCALE),
                                                         core::ScriptAnimator::DATA_FORMAT_2);
    addChild(_scriptAnim);
    // A skipped win still shows its final picture: with 60 total frames it stops on frame 60.
    if (_vo->skipAnim)
        _scriptAnim->gotoAndStop(static_cast<unsigned>(_vo->scriptTotalFrames));
    else
        core::UIUtils::playScriptAnim(_scriptAnim, 1, {}, false, "", _animSpeed);
}

void BingoAnimWithScriptAnimator::cleanUp() {
    // The animator is null when createUI() returned early. It is cleaned up before its art is
    // released and before the base cleans up.
    if (_scriptAnim) _scriptAnim->cleanUp();
    _scriptAnim.reset();
    _scriptChild.reset();
    GoodBingoAnim::cleanUp();
}

}  // namespace bingo

/*
 * Puts loaded how-to-play art on the popup, over a backdrop when the request names no room, makes
 * its button close it and plays a timeline from the first frame.
 */
#include "bingo/view/popups/PopupHowToPlay.h"

#include "core/utils/UIUtils.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupHowToPlay, "com.torvik.bingo.view.popups::PopupHowToPlay")

namespace bingo {

void PopupHowToPlay::showArt(platform::display::DisplayObjectPtr display) {
    if (isGeneral()) {
        _overlayAlpha = 1;
        addOverlay();
    }
    setAsset(nsViewSetterKey(), std::move(display));
    // With no display set there is no button or clip to look up.
    if (!_display) return;
    registerToClose(part<platform::display::SimpleButton>(_display, "okBtn"));
    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(_display);
        clip && clip->totalFrames() > 1) {
        clip->gotoAndStop(1);
        core::UIUtils::playAnim(clip, LOOPS);
    }
}

void PopupHowToPlay::dropUnshown() {
    cleanUp();
}

}  // namespace bingo

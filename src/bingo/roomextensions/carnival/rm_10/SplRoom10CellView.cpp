/*
 * Keeps what the card data says of the cell apart from what has been revealed, and lets only the
 * revealed state drive the mark and the sound. The card calls reveal and then daubs the cell
 * again, which brings the new state on screen.
 */
#include "bingo/roomextensions/carnival/rm_10/SplRoom10CellView.h"

#include "core/events/sound/SoundPlayEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom10CellView, "com.torvik.bingo.roomextensions.carnival.rm_10::SplRoom10CellView")

namespace bingo {

void SplRoom10CellView::init(const LoadedClasses& loadedClasses,
                             const std::shared_ptr<core::AssetsClassPool>& classPool,
                             const std::shared_ptr<CellModel>& cellModel) {
    _dealtTarget = cellModel && cellModel->extraData1() == 1;
    CellView::init(loadedClasses, classPool, cellModel);
    _topLayer->setAlpha(0);
}

// Only records the outcome; nothing changes on screen until the next daub.
void SplRoom10CellView::reveal(bool target) {
    _isTarget = target;
    _revealed = true;
}

void SplRoom10CellView::setTextState() {
    CellView::setTextState();
    if (_daubState != DAUB_TYPE_CALLED || !_textDisplay) return;
    if (auto mark = std::dynamic_pointer_cast<platform::display::MovieClip>(_textDisplay->getChildByName("mc"))) {
        // Until the back end has answered for the mark, the cell shows neither hit nor miss.
        mark->setVisible(_revealed);
        // Frame 1 of the clip is the hit and frame 2 the miss.
        mark->gotoAndStop(_isTarget ? 1 : 2);
    }
}

void SplRoom10CellView::playDaubSound() {
    // A live mark's first daub is therefore silent, and the daub that follows the reveal sounds.
    if (_revealed) dispatchContextEvent(std::make_shared<core::SoundPlayEvent>(_isTarget ? SOUND_HIT : SOUND_MISS));
}

}  // namespace bingo

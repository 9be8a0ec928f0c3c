/*
 * Daubs cells of the rocket room from code as well as by tap: blast() puts on the called daub
 * where it is missing, then switches the cell off and, on request, redraws its number in the
 * daubed look.
 */
#include "bingo/roomextensions/special/rm_14/SplRoom14CellView.h"

#include "platform/display/MovieClip.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom14CellView, "com.torvik.bingo.roomextensions.special.rm_14::SplRoom14CellView")

namespace bingo {

SplRoom14CellView::SplRoom14CellView() {
    _topLayer->setAlpha(0);
}

void SplRoom14CellView::blast(bool withText) {
    if (_daubState != DAUB_TYPE_CALLED) daub(DAUB_TYPE_CALLED);
    setEnabled(false);
    if (!withText) return;
    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(_textDisplay))
        clip->gotoAndStop(_daubState == DAUB_TYPE_UNDAUBD ? 1 : 2);
    setText(_value);
}

}  // namespace bingo

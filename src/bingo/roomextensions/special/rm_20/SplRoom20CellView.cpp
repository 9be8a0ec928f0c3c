/*
 * Registers the photo room's cell and hides its top layer by alpha, which leaves it open to taps.
 */
#include "bingo/roomextensions/special/rm_20/SplRoom20CellView.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom20CellView, "com.torvik.bingo.roomextensions.special.rm_20::SplRoom20CellView")

namespace bingo {

SplRoom20CellView::SplRoom20CellView() {
    _topLayer->setAlpha(0);
}

}  // namespace bingo

/*
 * Registers the cell view; alpha 0, unlike visible false, keeps the top layer receiving taps.
 */
#include "bingo/roomextensions/special/rm_19/SplRoom19CellView.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom19CellView, "com.torvik.bingo.roomextensions.special.rm_19::SplRoom19CellView")

namespace bingo {

SplRoom19CellView::SplRoom19CellView() {
    _topLayer->setAlpha(0);
}

}  // namespace bingo

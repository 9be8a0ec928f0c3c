/*
 * Makes a cell show its owner, the boy or the girl, by choosing frames after the base has done its
 * own work.
 */
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCellView.h"

#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCardModel.h"
#include "platform/display/MovieClip.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014RomanceCellView,
                     "com.torvik.bingo.roomextensions.special.romance_2014::SplRoom2014RomanceCellView")

namespace bingo {

using platform::display::MovieClip;

void SplRoom2014RomanceCellView::init(const LoadedClasses& loadedClasses,
                                      const std::shared_ptr<core::AssetsClassPool>& classPool,
                                      const std::shared_ptr<CellModel>& model) {
    CellView::init(loadedClasses, classPool, model);
    // The owner follows from the cell's id, so this comes after the base's init has taken the
    // model.
    _cellType = SplRoom2014RomanceCardModel::getCharIndex(_id);
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(_dauber))
        clip->gotoAndStop(_cellType == SplRoom2014RomanceCardModel::BOY ? 2 : 1);
}

// The base runs first so that the frame chosen here stands. Every state other than undaubed shows
// the owner's frame, and a text display that is not a movie clip stays as the base left it.
void SplRoom2014RomanceCellView::setTextState() {
    CellView::setTextState();
    auto clip = std::dynamic_pointer_cast<MovieClip>(_textDisplay);
    if (!clip) return;
    if (_daubState == DAUB_TYPE_UNDAUBD)
        clip->gotoAndStop(1);
    else
        clip->gotoAndStop(_cellType == SplRoom2014RomanceCardModel::BOY ? 3 : 2);
}

}  // namespace bingo

/*
 * Shows a cell's gem as one frame of its number clip, and hides that clip in favour of plain text
 * on the dauber once the cell is marked. The gem type is taken from the cell model in init and
 * read again whenever setTextState runs.
 */
#include "bingo/roomextensions/special/rm_03/SplRoom03CellView.h"

#include "bingo/roomextensions/special/rm_03/SplRoom03CellModel.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom03CellView, "com.torvik.bingo.roomextensions.special.rm_03::SplRoom03CellView")

namespace bingo {

void SplRoom03CellView::init(const LoadedClasses& loadedClasses,
                             const std::shared_ptr<core::AssetsClassPool>& classPool,
                             const std::shared_ptr<CellModel>& cellModel) {
    // Read before the base init, so that a text state set during that init already has the gem; a
    // model of another class leaves type 0.
    if (auto gem = std::dynamic_pointer_cast<SplRoom03CellModel>(cellModel)) _gemType = gem->gemType();
    CellView::init(loadedClasses, classPool, cellModel);
}

void SplRoom03CellView::setTextState() {
    // Undoes the hiding done below, should a daubed cell become undaubed again.
    if (_textDisplay) _textDisplay->setVisible(true);
    CellView::setTextState();
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(_textDisplay);
    if (!clip) return;
    if (_daubState == DAUB_TYPE_UNDAUBD) {
        // Clip frames count from 1: gem type 0 is frame 1, type 3 is frame 4.
        clip->gotoAndStop(_gemType + 1);
    } else {
        clip->gotoAndStop(clip->totalFrames());
        clip->setVisible(false);
        // With the number art hidden, the dauber's own text keeps the daubed number readable.
        auto dauber = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(_dauber);
        if (auto field = dauber ? std::dynamic_pointer_cast<platform::display::TextField>(dauber->getChildByName("txt"))
                                : nullptr)
            field->setText(std::to_string(_value));
    }
}

}  // namespace bingo

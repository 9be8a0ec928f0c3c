/*
 * Scales the cell's top and bottom layers at construction, then copies the two symbols out of the
 * cell model at init. The symbols are a snapshot, so a later change to the model does not reach
 * the view.
 */
#include "bingo/roomextensions/special/rm_05/SplRoom05CellView.h"

#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/rm_05/SplRoom05CellModel.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom05CellView, "com.torvik.bingo.roomextensions.special.rm_05::SplRoom05CellView")

namespace bingo {

SplRoom05CellView::SplRoom05CellView() {
    _topLayer->setScale(LAYER_SCALE);
    _bottomLayer->setScale(LAYER_SCALE);
}

void SplRoom05CellView::init(const LoadedClasses& loadedClasses,
                             const std::shared_ptr<core::AssetsClassPool>& classPool,
                             const std::shared_ptr<CellModel>& cellModel) {
    CellView::init(loadedClasses, classPool, cellModel);
    // Any other model type is accepted too: the symbols then keep their defaults, -1 and 0.
    if (auto reel = std::dynamic_pointer_cast<SplRoom05CellModel>(cellModel)) {
        _cardSymbol = reel->cardSymbol();
        _cellSymbol = reel->cellSymbol();
    }
}

unsigned SplRoom05CellView::getLayoutPosKey() const {
    return UILayoutKeys::SPL_RM_05_CELL_VIEW;
}

}  // namespace bingo

/*
 * Reads the cell's hidden type from its model, treating anything outside the known range as plain,
 * and then runs the base set-up.
 */
#include "bingo/roomextensions/special/rm_08/SplRoom08CellView.h"

#include "platform/mvc/ClassRegistration.h"
#include "rules/special/DigBlocksRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom08CellView, "com.torvik.bingo.roomextensions.special.rm_08::SplRoom08CellView")

namespace bingo {

void SplRoom08CellView::init(const LoadedClasses& loadedClasses,
                             const std::shared_ptr<core::AssetsClassPool>& classPool,
                             const std::shared_ptr<CellModel>& cellModel) {
    // A cell without a model counts as plain.
    const int type = cellModel ? cellModel->extraData1() : DigBlocksRules::CELL_NORMAL;
    _cellType = type >= DigBlocksRules::CELL_AXE_DOUBLE && type <= DigBlocksRules::CELL_POUND_3
                    ? type
                    : DigBlocksRules::CELL_NORMAL;
    // The type is stored first, so it is already right for whatever the base set-up calls.
    CellView::init(loadedClasses, classPool, cellModel);
}

}  // namespace bingo

/*
 * Registers the cell class and, once the base set-up has run, turns the cell's top layer fully
 * transparent.
 */
#include "bingo/roomextensions/carnival/rm_12/SplRoom12CellView.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom12CellView, "com.torvik.bingo.roomextensions.carnival.rm_12::SplRoom12CellView")

namespace bingo {

void SplRoom12CellView::init(const LoadedClasses& loadedClasses,
                             const std::shared_ptr<core::AssetsClassPool>& classPool,
                             const std::shared_ptr<CellModel>& cellModel) {
    CellView::init(loadedClasses, classPool, cellModel);
    // Alpha 0 hides the layer but keeps it in place as a child.
    _topLayer->setAlpha(0);
}

}  // namespace bingo

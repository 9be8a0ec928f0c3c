/*
 * Keeps three child views in separate slots, each changed through the shared replace helper.
 */
#include "bingo/view/room/RoomView.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::RoomView, "com.torvik.bingo.view.room::RoomView")

namespace bingo {

void RoomView::replace(std::shared_ptr<BingoView>& slot, const std::shared_ptr<BingoView>& view) {
    // Cleaned before the assignment, which may release the last reference to the old view.
    if (slot) slot->cleanUp();
    slot = view;
    // A null view simply leaves the slot empty.
    if (slot) addChild(slot);
}

void RoomView::setBuyCardView(core::nsViewSetter, const std::shared_ptr<BingoView>& view) {
    replace(_buyCardView, view);
}

void RoomView::setGameScreen(core::nsViewSetter, const std::shared_ptr<BingoView>& view) {
    replace(_gameScreen, view);
}

void RoomView::setQSBingoView(core::nsViewSetter, const std::shared_ptr<BingoView>& view) {
    replace(_QSBingoView, view);
}

}  // namespace bingo

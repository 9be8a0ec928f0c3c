/*
 * Draws a red square into the view it is handed, not into itself.
 */
#include "bingo/view/room/buycard/QSBingoView.h"

#include "core/view/FlashSprite.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::QSBingoView, "com.torvik.bingo.view.room.buycard::QSBingoView")

namespace bingo {

void QSBingoView::init(const std::shared_ptr<BingoView>& buyCardView) {
    if (!buyCardView) return;
    auto holder = std::make_shared<core::FlashSprite>();
    holder->setX(-61.55);
    holder->setY(-103.8);
    holder->graphics().beginFill(0xFF0000);
    // With the holder's offset the corner lands at 100 - 61.55 = 38.45 across and 100 - 103.8 =
    // -3.8 down.
    holder->graphics().drawRect(100, 100, 100, 100);
    holder->graphics().endFill();
    buyCardView->addChild(holder);
}

}  // namespace bingo

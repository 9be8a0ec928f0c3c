/*
 * Finishes the base registration first and only then calls mediatorReady(), which is skipped when
 * the card view is no SplRoomCardView.
 */
#include "bingo/roomextensions/special/generic/SplRoomFreeCellCardMediator.h"

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"

namespace bingo {

void SplRoomFreeCellCardMediator::onRegister() {
    CardMediator::onRegister();
    if (auto view = std::dynamic_pointer_cast<SplRoomCardView>(_cardView)) view->mediatorReady();
}

}  // namespace bingo

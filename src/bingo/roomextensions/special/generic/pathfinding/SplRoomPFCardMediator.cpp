/*
 * Runs the base registration before it reports to the card view, and reports only to a view that
 * is an SplRoomCardView.
 */
#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardMediator.h"

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"

namespace bingo {

void SplRoomPFCardMediator::onRegister() {
    CardMediator::onRegister();
    if (auto view = std::dynamic_pointer_cast<SplRoomCardView>(_cardView)) view->mediatorReady();
}

}  // namespace bingo

#pragma once

#include "bingo/view/room/card/CardView.h"

namespace bingo {

// The card view every special room's card view derives from. A card built from a record that
// already completes it asks for its automatic bingo before its mediator exists (the mediator
// comes when the card joins the screen); the claim waits for the mediator
// instead of being lost (the base makes it once per answer).
class SplRoomCardView : public CardView {
public:
    // The room's card mediator calls it once it listens to the card.
    void mediatorReady();
    bool initDone() const { return _initDone; }

protected:
    void callAutoBingo() override;

    bool _initDone = false;

private:
    bool _mediatorReady = false;
    bool _claimWaiting = false;
};

}  // namespace bingo

#pragma once

#include "bingo/roomextensions/special/rm_04/SplRoom04CardMediator.h"
#include "bingo/roomextensions/special/rm_04/SplRoom04CardView.h"
#include "bingo/roomextensions/special/rm_04/SplRoom04RoomModel.h"
#include "bingo/support/ThemedRoomFixture.h"
#include "rules/special/CrackRoomRules.h"

namespace bingo::testing {

// The cracking-blocks room entered with its own configuration and art (the cards need nothing of
// the 60-number chart), its 4 x 5 cards bound to the room's own card mediator. Cell id k holds
// (k / 5) x 15 + k % 5 + 1.
class CrackRoomFixture
    : public ThemedRoomFixture<SplRoom04RoomModel, SplRoom04CardView, CellView, SplRoom04CardMediator,
                               CrackRoomRules::COLUMNS, CrackRoomRules::ROWS> {
protected:
    void setUpCrackRoom(int scale = 1) {
        setUpRoom("rm_04", "155", "room_16_special", scale);
        recordSounds();
    }

    // A card record: marks in daub order, the card's item (its ball's colour). The room uses
    // neither hidden set; the server deals both, empty.
    static platform::Value crackRecord(const std::vector<int>& marks = {}, int itemId = 1, bool active = true) {
        return themedRecord(marks, active, itemId);
    }
};

}  // namespace bingo::testing

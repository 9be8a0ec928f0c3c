#pragma once

#include "bingo/roomextensions/special/rm_06/SplRoom06CardMediator.h"
#include "bingo/roomextensions/special/rm_06/SplRoom06CardView.h"
#include "bingo/roomextensions/special/rm_06/SplRoom06RoomModel.h"
#include "bingo/support/ThemedRoomFixture.h"
#include "rules/special/DiceMatchRules.h"

namespace bingo::testing {

// The dice-match room entered with its own configuration and art, its cards bound to the room's
// own card mediator. Cell id k holds (k / 5) x 15 + k % 5 + 1.
class DiceRoomFixture : public ThemedRoomFixture<SplRoom06RoomModel, SplRoom06CardView, CellView, SplRoom06CardMediator,
                                                 DiceMatchRules::COLUMNS, DiceMatchRules::ROWS> {
protected:
    void setUpDiceRoom(int scale = 1) {
        setUpRoom("rm_06", "173", "room_6_special", scale);
        recordSounds();
    }

    // A card record: die values by cell id (column-major), marks in daub order.
    static platform::Value diceRecord(const std::vector<int>& values, const std::vector<int>& marks = {},
                                      bool active = true) {
        auto record = themedRecord(marks, active);
        record.set("bhid_set1", list(values));
        return record;
    }
    // Values where column c holds c + 1 in every row.
    static std::vector<int> columnValues() {
        std::vector<int> out;
        for (int id = 0; id < DiceMatchRules::CELLS; ++id)
            out.push_back(id / DiceMatchRules::ROWS + 1);
        return out;
    }
};

}  // namespace bingo::testing

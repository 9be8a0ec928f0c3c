#pragma once

#include <string>
#include <vector>

#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardMediator.h"
#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardView.h"
#include "bingo/support/ThemedRoomFixture.h"

namespace bingo::testing {

// A walker room entered with its own configuration and art: the room's library answers the room
// model's load, its classes make the 5 x 5 cards and the walker-card mediators bind them. Card
// numbers are laid out so that cell id k holds (k / 5) x 15 + k % 5 + 1.
template <typename RoomModelT, typename CardViewT, typename CellViewT>
class WalkerRoomFixture : public ThemedRoomFixture<RoomModelT, CardViewT, CellViewT, SplRoomPFCardMediator, 5, 5> {
protected:
    using Base = ThemedRoomFixture<RoomModelT, CardViewT, CellViewT, SplRoomPFCardMediator, 5, 5>;
    using Base::list;
    using Base::numberAt;

    // A card record: the hidden sets as given (left out when undefined), marks in daub order.
    static platform::Value cardRecord(const platform::Value& set1, const platform::Value& set2,
                                      const std::vector<int>& marks = {}) {
        auto record = Base::themedRecord(marks);
        record.remove("bhid_set1");
        record.remove("bhid_set2");
        if (!set1.isUndefined()) record.set("bhid_set1", set1);
        if (!set2.isUndefined()) record.set("bhid_set2", set2);
        return record;
    }
};

}  // namespace bingo::testing

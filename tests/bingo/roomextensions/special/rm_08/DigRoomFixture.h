#pragma once

#include <map>

#include "bingo/roomextensions/special/rm_08/SplRoom08CardMediator.h"
#include "bingo/roomextensions/special/rm_08/SplRoom08CardView.h"
#include "bingo/roomextensions/special/rm_08/SplRoom08CellView.h"
#include "bingo/roomextensions/special/rm_08/SplRoom08RoomModel.h"
#include "bingo/support/ThemedRoomFixture.h"
#include "rules/special/DigBlocksRules.h"

namespace bingo::testing {

// The dig-blocks room entered with its own configuration and art, its cards bound to the room's
// own card mediator (which reports free cells).
class DigRoomFixture
    : public ThemedRoomFixture<SplRoom08RoomModel, SplRoom08CardView, SplRoom08CellView, SplRoom08CardMediator, 5, 5> {
protected:
    void setUpDigRoom(int scale = 1) { setUpRoom("rm_08", "217", "room_8_special", scale); }

    // A card whose cells hide what types says (cell id -> type), marks in daub order.
    static platform::Value digRecord(const std::map<int, int>& types = {}, const std::vector<int>& marks = {}) {
        std::vector<int> set1(25, DigBlocksRules::CELL_NORMAL);
        for (const auto& [id, type] : types)
            set1[static_cast<std::size_t>(id)] = type;
        auto record = themedRecord(marks);
        record.set("bhid_set1", list(set1));
        return record;
    }

    // The blocks as (art kind, digs left), gone ones as (-1, 0).
    static std::vector<std::pair<int, int>> blocks(const std::shared_ptr<SplRoom08CardView>& card) {
        std::vector<std::pair<int, int>> out;
        for (const auto& b : card->blocks())
            out.emplace_back(b->display() ? b->displayType() : -1, b->digsLeft());
        return out;
    }
};

}  // namespace bingo::testing

#pragma once

#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_08/SplRoom08CardMediator.h"
#include "bingo/roomextensions/special/rm_08/SplRoom08CardView.h"
#include "bingo/roomextensions/special/rm_08/SplRoom08CellView.h"
#include "bingo/roomextensions/special/rm_08/SplRoom08RoomModel.h"
#include "rules/special/DigBlocksRules.h"

namespace bingo::testing {

// The dig-blocks room entered with its own configuration and art, its cards bound to the room's
// own card mediator (which reports free cells).
class DigRoomFixture : public WalkerRoomFixture<SplRoom08RoomModel, SplRoom08CardView, SplRoom08CellView> {
protected:
    void setUpDigRoom(int scale = 1) {
        setUpRoom("rm_08", "217", "room_8_special", scale);
        context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<SplRoom08CardView>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom08CardView>(),
                                        platform::mvc::ClassRef::of<SplRoom08CardMediator>());
    }

    // A card whose cells hide what types says (cell id -> type), marks in daub order.
    static platform::Value digRecord(const std::map<int, int>& types = {}, const std::vector<int>& marks = {}) {
        std::vector<int> set1(25, DigBlocksRules::CELL_NORMAL);
        for (const auto& [id, type] : types)
            set1[static_cast<std::size_t>(id)] = type;
        return cardRecord(list(set1), list(std::vector<int>(25, 0)), marks);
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

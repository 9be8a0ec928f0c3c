/*
 * Deals a basket card as one hidden value per cell and settles a claim by playing the server's own
 * marks over those values. What deal() writes with setHiddenSets is what judgeClaim() later reads
 * through hidden1Set(), so both must keep the same cell order: column by column, row within
 * column.
 */
#include "backend/gameserver/BasketRoomJudge.h"

#include <vector>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/BasketRoomRules.h"

namespace backend {

using bingo::BasketRoomRules;

BACKEND_REGISTER_ROOM_JUDGE(BasketRoomJudge, BasketRoomRules::ROOM, BasketRoomRules::CONFIG_ASSET)

RoomJudge::SettingsTarget BasketRoomJudge::settingsTarget() const {
    return {SettingsTarget::Into::RoomTarget, BasketRoomRules::target, "req_basket", "its claims are refused"};
}

void BasketRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    // A card of another size is left without hidden sets, which judgeClaim() then refuses.
    if (card.cellCount() != BasketRoomRules::CELLS) return;
    std::vector<int> values(BasketRoomRules::CELLS, BasketRoomRules::NONE);
    std::uniform_int_distribution<int> row(0, BasketRoomRules::ROWS - 1);
    std::uniform_int_distribution<int> kind(BasketRoomRules::GEM_1, BasketRoomRules::GEM_4);
    for (int column = 0; column < BasketRoomRules::COLUMNS; ++column) {
        const int basket = row(random);
        // One cell of each column beside the basket hides nothing, so a basket may stay short.
        int empty = row(random);
        // The next row is taken on a clash, and the last row wraps to row 0, so the empty cell
        // cannot replace the basket.
        if (empty == basket) empty = (empty + 1) % BasketRoomRules::ROWS;
        for (int r = 0; r < BasketRoomRules::ROWS; ++r) {
            const auto pos = static_cast<std::size_t>(column * BasketRoomRules::ROWS + r);
            values[pos] = r == basket ? BasketRoomRules::BASKET : r == empty ? BasketRoomRules::NONE : kind(random);
        }
    }
    card.setHiddenSets(values, std::vector<int>(BasketRoomRules::CELLS, 0));
}

std::string BasketRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&, const Context& context) const {
    if (card.cellCount() != BasketRoomRules::CELLS || !card.hasHiddenSets()) return "the card is no basket card";
    // Without this test a missing target of 0 would count as something to reach.
    if (context.roomTarget < 1) return "the room's settings give no basket target";
    return BasketRoomRules::play(card.hidden1Set(), card.markSequence(), context.roomTarget).reached
               ? std::string()
               : "the card's full baskets are short of the target";
}

}  // namespace backend

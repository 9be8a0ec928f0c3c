/*
 * Deals a slot-reels card its symbols and item, and judges the claim from those symbols and the
 * card's marks. A card that deal skipped for its size has no hidden sets, so judgeClaim refuses
 * it.
 */
#include "backend/gameserver/SlotReelsRoomJudge.h"

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/SlotReelsRules.h"

namespace backend {

using bingo::SlotReelsRules;

BACKEND_REGISTER_ROOM_JUDGE(SlotReelsRoomJudge, SlotReelsRoomJudge::ROOM, "cfg_rm_05")

void SlotReelsRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    if (card.cellCount() != SlotReelsRules::CELLS) return;
    card.setHiddenSets(SlotReelsRules::deal(random), std::vector<int>(SlotReelsRules::CELLS, 0));
    // Both ends of the distribution are included, so the item is 1 to 5 and 0 stays free for no
    // item.
    card.setItemId(std::uniform_int_distribution<int>(1, ITEMS)(random));
}

std::string SlotReelsRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&, const Context&) const {
    if (!card.hasHiddenSets()) return "the room dealt the card no reels";
    return SlotReelsRules::judgeClaim(card.hidden1Set(), card.marks());
}

std::string SlotReelsRoomJudge::itemOf(const ServerCard& card, const Context&) const {
    return card.itemId() > 0 ? std::to_string(card.itemId()) : std::string();
}

}  // namespace backend

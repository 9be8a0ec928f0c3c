/*
 * Gives each card a random item number at the deal and judges a claim by the card's own marks;
 * neither the claim's parameters nor the context is read.
 */
#include "backend/gameserver/CrackRoomJudge.h"

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/CrackRoomRules.h"

namespace backend {

using bingo::CrackRoomRules;

BACKEND_REGISTER_ROOM_JUDGE(CrackRoomJudge, CrackRoomJudge::ROOM, "cfg_rm_04")

void CrackRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    if (card.cellCount() != CrackRoomRules::CELLS) return;
    card.setItemId(std::uniform_int_distribution<int>(1, CrackRoomRules::ITEMS)(random));
}

std::string CrackRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&, const Context&) const {
    if (card.cellCount() != CrackRoomRules::CELLS) return "the card is no cracking-blocks card";
    // The rules count positions, not flags, so the marked cells are gathered first, in ascending
    // order.
    std::vector<int> marked;
    for (int pos = 0; pos < card.cellCount(); ++pos)
        if (card.isMarked(pos)) marked.push_back(pos);
    return CrackRoomRules::allBroken(CrackRoomRules::counts(marked)) ? std::string() : "a block is not broken yet";
}

std::string CrackRoomJudge::itemOf(const ServerCard& card, const Context&) const {
    // An id of 0 or less stands for no item and gives empty text; id 3 gives "3".
    return card.itemId() > 0 ? std::to_string(card.itemId()) : std::string();
}

}  // namespace backend

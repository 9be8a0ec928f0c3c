/*
 * Registers the dig-blocks judge, deals the hidden blocks, and settles a card from the set of
 * cells it has marked. The marks are gathered by position, so the order of marking has no effect
 * on the claim or the pounds.
 */
#include "backend/gameserver/DigBlocksRoomJudge.h"

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/DigBlocksRules.h"

namespace backend {

using bingo::DigBlocksRules;

BACKEND_REGISTER_ROOM_JUDGE(DigBlocksRoomJudge, DigBlocksRoomJudge::ROOM, "cfg_rm_08")

namespace {

std::vector<int> markedCells(const ServerCard& card) {
    std::vector<int> out;
    for (int pos = 0; pos < card.cellCount(); ++pos)
        if (card.isMarked(pos)) out.push_back(pos);
    return out;
}

}  // namespace

void DigBlocksRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    if (card.cellCount() != DigBlocksRules::CELLS) return;
    card.setHiddenSets(DigBlocksRules::deal(random), std::vector<int>(DigBlocksRules::CELLS, 0));
}

std::string DigBlocksRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&, const Context&) const {
    if (!card.hasHiddenSets()) return "the room dealt the card no blocks";
    return DigBlocksRules::judgeClaim(card.hidden1Set(), markedCells(card));
}

int DigBlocksRoomJudge::itemsWon(const ServerCard& card, const Context&) const {
    // The final pounds are added whatever the marks are, so the sum is meaningful only for a card
    // whose claim has held.
    return DigBlocksRules::poundsFound(card.hidden1Set(), markedCells(card)) + DigBlocksRules::FINAL_POUNDS;
}

}  // namespace backend

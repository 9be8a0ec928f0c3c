/*
 * Registers the dice-match judge, deals the hidden dice, and settles a card by replaying its
 * accepted marks against them. The claim and the prize each rebuild the replay from the card, so
 * the judge keeps no state between calls.
 */
#include "backend/gameserver/DiceMatchRoomJudge.h"

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/DiceMatchRules.h"

namespace backend {

using bingo::DiceMatchRules;

BACKEND_REGISTER_ROOM_JUDGE(DiceMatchRoomJudge, DiceMatchRoomJudge::ROOM, "cfg_rm_06")

void DiceMatchRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    // A card of another size is left without hidden sets, and its claim is then refused.
    if (card.cellCount() != DiceMatchRules::CELLS) return;
    card.setHiddenSets(DiceMatchRules::deal(random), std::vector<int>(DiceMatchRules::CELLS, 0));
}

std::string DiceMatchRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&, const Context&) const {
    if (!card.hasHiddenSets()) return "the room dealt the card no dice";
    const auto replay = DiceMatchRules::replay(card.hidden1Set(), card.markSequence());
    return DiceMatchRules::complete(replay) ? std::string() : "the card has neither five matches nor every cell";
}

std::string DiceMatchRoomJudge::itemOf(const ServerCard& card, const Context&) const {
    if (!card.hasHiddenSets()) return {};
    const auto replay = DiceMatchRules::replay(card.hidden1Set(), card.markSequence());
    int face = replay.lastMatchFace;
    // A card won by marking every cell may hold no match, which leaves the face 0; the cell marked
    // last then supplies it.
    if (face == 0 && !card.markSequence().empty()) face = card.hidden1(card.markSequence().back());
    return face > 0 ? std::to_string(face) : std::string();
}

}  // namespace backend

/*
 * Judges a claim from the card's marks alone, since this room deals nothing hidden. The mark
 * sequence gives each figure's count, so order matters, while the mark count lets a full card win
 * as well.
 */
#include "backend/gameserver/PrinceRoomJudge.h"

#include <vector>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/PrinceRoomRules.h"

namespace backend {

using bingo::PrinceRoomRules;

BACKEND_REGISTER_ROOM_JUDGE(PrinceRoomJudge, PrinceRoomRules::ROOM, PrinceRoomRules::CONFIG_ASSET)

std::string PrinceRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&, const Context&) const {
    if (card.cellCount() != PrinceRoomRules::CELLS) return "the card is no prince card";
    if (PrinceRoomRules::won(PrinceRoomRules::counts(card.markSequence()), card.markCount())) return {};
    return "the figures have not both arrived";
}

}  // namespace backend

#include "backend/gameserver/PrinceRoomJudge.h"

#include <vector>

#include "rules/special/PrinceRoomRules.h"

namespace backend {

using bingo::PrinceRoomRules;

bool PrinceRoomJudge::handles(const std::string& room) {
    return room == PrinceRoomRules::ROOM;
}

std::string PrinceRoomJudge::judgeClaim(const ServerCard& card) {
    if (card.cellCount() != PrinceRoomRules::CELLS) return "the card is no prince card";
    if (PrinceRoomRules::won(PrinceRoomRules::counts(card.markSequence()), card.markCount())) return {};
    return "the figures have not both arrived";
}

}  // namespace backend

#include "backend/gameserver/IceCreamRoomJudge.h"

#include "rules/special/IceCreamRules.h"

namespace backend {

using bingo::IceCreamRules;

void IceCreamRoomJudge::deal(ServerCard& card, std::mt19937& random) {
    if (card.cellCount() != IceCreamRules::CELLS) return;
    card.setHiddenSets(IceCreamRules::deal(random), std::vector<int>(IceCreamRules::CELLS, 0));
}

std::string IceCreamRoomJudge::judgeClaim(const ServerCard& card, int target) {
    if (!card.hasHiddenSets()) return "the room dealt the card no cups";
    return IceCreamRules::judgeClaim(card.hidden1Set(), card.marks(),
                                     target >= 1 ? std::optional<int>(target) : std::nullopt);
}

int IceCreamRoomJudge::scoopsWon(const ServerCard& card) {
    const auto sizes = IceCreamRules::cupSizes(card.hidden1Set());
    return sizes ? IceCreamRules::fullCups(IceCreamRules::countsOf(card.marks()), *sizes) : 0;
}

}  // namespace backend

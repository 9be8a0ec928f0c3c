/*
 * Deals each card its cup sizes and works out from the accepted marks how full those cups are,
 * first to judge a claim and again to count the prize. No cup state is stored in between: both
 * start afresh from the first hidden set and the marks.
 */
#include "backend/gameserver/IceCreamRoomJudge.h"

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/IceCreamRules.h"

namespace backend {

using bingo::IceCreamRules;

BACKEND_REGISTER_ROOM_JUDGE(IceCreamRoomJudge, IceCreamRoomJudge::ROOM, "cfg_rm_13")

RoomJudge::SettingsTarget IceCreamRoomJudge::settingsTarget() const {
    // A target that cannot be read becomes -1; judgeClaim takes only 1 and above as a target and
    // passes anything lower on as none.
    return {SettingsTarget::Into::RoomTarget,
            [](const platform::Value& extra) { return IceCreamRules::target(extra).value_or(-1); }, "usable req_cone",
            "its claims are refused"};
}

void IceCreamRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    if (card.cellCount() != IceCreamRules::CELLS) return;
    card.setHiddenSets(IceCreamRules::deal(random), std::vector<int>(IceCreamRules::CELLS, 0));
}

std::string IceCreamRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&,
                                          const Context& context) const {
    const int target = context.roomTarget;
    if (!card.hasHiddenSets()) return "the room dealt the card no cups";
    return IceCreamRules::judgeClaim(card.hidden1Set(), card.marks(),
                                     target >= 1 ? std::optional<int>(target) : std::nullopt);
}

int IceCreamRoomJudge::itemsWon(const ServerCard& card, const Context&) const {
    const auto sizes = IceCreamRules::cupSizes(card.hidden1Set());
    // Hidden numbers that give no cup sizes bring 0 items.
    return sizes ? IceCreamRules::fullCups(IceCreamRules::countsOf(card.marks()), *sizes) : 0;
}

}  // namespace backend

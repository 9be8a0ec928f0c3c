/*
 * Reads the steps per figure from the room's settings and judges a claim by the cells marked on
 * the server's card. The claim's own params are ignored.
 */
#include "backend/gameserver/RomanceRoomJudge.h"

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/RomanceRoomRules.h"

namespace backend {

using bingo::RomanceRoomRules;

BACKEND_REGISTER_ROOM_JUDGE(RomanceRoomJudge, RomanceRoomRules::ROOM, RomanceRoomRules::CONFIG_ASSET)

RoomJudge::SettingsTarget RomanceRoomJudge::settingsTarget() const {
    return {SettingsTarget::Into::FigureSteps, RomanceRoomRules::target, "daubsPerCharacter", "its claims are refused"};
}

std::string RomanceRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&, const Context& context) const {
    if (card.cellCount() != RomanceRoomRules::CELLS) return "the card is no romance card";
    // figureSteps is -1 when the settings give none; refusing here keeps bothArrived from being
    // asked with a goal below one step.
    if (context.figureSteps < 1) return "the room's settings give no steps per figure";
    const auto marked = [&card](int pos) { return card.isMarked(pos); };
    return RomanceRoomRules::bothArrived(marked, context.figureSteps) ? std::string()
                                                                      : "the figures have not both arrived";
}

}  // namespace backend

/*
 * Deals each card two random hidden sets and later judges its claim by replaying them. deal writes
 * the sets to the card; judgeClaim and itemOf read them back through nutsOf and pass them to
 * NutRoomRules::play with the card's marks in order. Nothing is stored between the two, so each
 * works the play out afresh from the card.
 */
#include "backend/gameserver/NutRoomJudge.h"

#include <vector>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/NutRoomRules.h"

namespace backend {

using bingo::NutRoomRules;

BACKEND_REGISTER_ROOM_JUDGE(NutRoomJudge, NutRoomRules::ROOM, NutRoomRules::CONFIG_ASSET)

namespace {

// The card's nuts, or none when its hidden sets are not a nut room's.
bool nutsOf(const ServerCard& card, std::vector<int>& kinds, std::vector<int>& stages) {
    // The sizes are tested before the copies below, since begin() + COLUMNS would run past the end
    // of a shorter set.
    if (card.cellCount() != NutRoomRules::CELLS || card.hidden1Set().size() < NutRoomRules::COLUMNS ||
        card.hidden2Set().size() < NutRoomRules::COLUMNS)
        return false;
    kinds.assign(card.hidden1Set().begin(), card.hidden1Set().begin() + NutRoomRules::COLUMNS);
    stages.assign(card.hidden2Set().begin(), card.hidden2Set().begin() + NutRoomRules::COLUMNS);
    return NutRoomRules::validNuts(kinds, stages);
}

}  // namespace

RoomJudge::SettingsTarget NutRoomJudge::settingsTarget() const {
    return {SettingsTarget::Into::RoomTarget, NutRoomRules::target, "req_nut", "its claims are refused"};
}

void NutRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    if (card.cellCount() != NutRoomRules::CELLS) return;
    // Both sets are as long as the card, but only the first COLUMNS entries are drawn; the rest
    // stay 0 and nutsOf leaves them out.
    std::vector<int> kinds(NutRoomRules::CELLS, 0), stages(NutRoomRules::CELLS, 0);
    for (int k = 0; k < NutRoomRules::COLUMNS; ++k) {
        kinds[static_cast<std::size_t>(k)] = std::uniform_int_distribution<int>(1, NutRoomRules::KINDS)(random);
        // Both bounds of the distribution are inclusive, so a starting stage is at most one short
        // of CRACKED.
        stages[static_cast<std::size_t>(k)] = std::uniform_int_distribution<int>(0, NutRoomRules::CRACKED - 1)(random);
    }
    card.setHiddenSets(kinds, stages);
}

std::string NutRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&, const Context& context) const {
    const int nutTarget = context.roomTarget;
    std::vector<int> kinds, stages;
    if (!nutsOf(card, kinds, stages)) return "the card is no nut card";
    // A room without a target has -1 in its Context, which is refused here before it can reach
    // play as a goal.
    if (nutTarget < 1) return "the room's settings give no nut target";
    return NutRoomRules::play(kinds, stages, card.markSequence(), nutTarget).reached
               ? std::string()
               : "the card has not collected the room's nuts";
}

std::string NutRoomJudge::itemOf(const ServerCard& card, const Context& context) const {
    std::vector<int> kinds, stages;
    if (!nutsOf(card, kinds, stages)) return {};
    const auto play = NutRoomRules::play(kinds, stages, card.markSequence(), context.roomTarget);
    return play.kinds.empty() ? std::string() : std::to_string(play.kinds.front());
}

}  // namespace backend

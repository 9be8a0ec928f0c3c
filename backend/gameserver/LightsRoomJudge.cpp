/*
 * Deals the light colours and judges a card by replaying its marks through the room's rules. Both
 * judgeClaim and itemsWon run that replay from the stored colours, the order of the marks and the
 * room's target, so the verdict and the gift rest on the same data. Once a claim is accepted,
 * claimAccepted writes a won gift onto the card.
 */
#include "backend/gameserver/LightsRoomJudge.h"

#include <algorithm>
#include <vector>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/LightsRoomRules.h"

namespace backend {

using bingo::LightsRoomRules;

BACKEND_REGISTER_ROOM_JUDGE(LightsRoomJudge, LightsRoomRules::ROOM, LightsRoomRules::CONFIG_ASSET)

namespace {

// Tested before each replay, which needs a full set of colours.
bool isLightsCard(const ServerCard& card) {
    return card.cellCount() == LightsRoomRules::CELLS && card.hasHiddenSets();
}

LightsRoomRules::Play played(const ServerCard& card, int target) {
    return LightsRoomRules::play(card.hidden1Set(), card.markSequence(), target);
}

}  // namespace

RoomJudge::SettingsTarget LightsRoomJudge::settingsTarget() const {
    return {SettingsTarget::Into::RoomTarget, LightsRoomRules::target, "req_light", "its claims are refused"};
}

void LightsRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    if (card.cellCount() != LightsRoomRules::CELLS) return;
    std::vector<int> places;
    for (int pos = 0; pos < LightsRoomRules::CELLS; ++pos)
        if (pos != LightsRoomRules::CENTRE) places.push_back(pos);
    std::shuffle(places.begin(), places.end(), random);
    std::vector<int> colors(LightsRoomRules::CELLS, LightsRoomRules::NO_COLOR);
    std::size_t next = 0;
    // Colours take the shuffled places in turn, three each: the first gets places 0 to 2, the next
    // 3 to 5. No cell is coloured twice, and cells left over keep NO_COLOR. The colour constants
    // must stay consecutive, and CELLS - 1 must cover three cells for each colour.
    for (int color = LightsRoomRules::COLOR_BLUE; color <= LightsRoomRules::COLOR_YELLOW; ++color)
        for (int k = 0; k < CELLS_PER_COLOR; ++k)
            colors[static_cast<std::size_t>(places[next++])] = color;
    card.setHiddenSets(colors, std::vector<int>(LightsRoomRules::CELLS, 0));
}

std::string LightsRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&, const Context& context) const {
    if (!isLightsCard(card)) return "the card is no lights card";
    if (context.roomTarget < 1) return "the room's settings give no light target";
    if (card.markCount() < 1) return "the card has no marks";
    return played(card, context.roomTarget).reached ? std::string() : "the card's lit strings are short of the target";
}

int LightsRoomJudge::itemsWon(const ServerCard& card, const Context& context) const {
    // This looks at the gift alone and does not test whether the target was reached, so a count of
    // 1 does not mean that the claim holds.
    return isLightsCard(card) && played(card, context.roomTarget).giftOpened ? 1 : 0;
}

void LightsRoomJudge::claimAccepted(ServerCard& card, const platform::Value&, const Context& context) const {
    // Without an opened gift the card's item id stays as it was.
    if (itemsWon(card, context) > 0) card.setItemId(1);
}

}  // namespace backend

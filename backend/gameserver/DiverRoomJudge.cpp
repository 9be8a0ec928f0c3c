/*
 * Registers the diver judge, deals coins, pearls and a start row, and settles a card by playing
 * its marks in order up to the room's coin target. The claim and the pearl count come from the
 * same replay, so they agree on where the play ends.
 */
#include "backend/gameserver/DiverRoomJudge.h"

#include <vector>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/DiverRoomRules.h"

namespace backend {

using bingo::DiverRoomRules;

BACKEND_REGISTER_ROOM_JUDGE(DiverRoomJudge, DiverRoomRules::ROOM, DiverRoomRules::CONFIG_ASSET)

namespace {

// One cell in six hides a pearl; the others one to four coins.
constexpr int PEARL_ODDS = 6;
constexpr int MOST_COINS = 4;

DiverRoomRules::Play played(const ServerCard& card, int coinTarget) {
    // The second hidden set holds just the start row; -1 is passed when none was dealt.
    const int start = card.hidden2Set().empty() ? -1 : card.hidden2Set().front();
    return DiverRoomRules::play(card.hidden1Set(), start, card.markSequence(), coinTarget);
}

}  // namespace

RoomJudge::SettingsTarget DiverRoomJudge::settingsTarget() const {
    return {SettingsTarget::Into::RoomTarget, DiverRoomRules::target, "req_coins", "its claims are refused"};
}

void DiverRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    if (card.cellCount() != DiverRoomRules::CELLS) return;
    std::vector<int> items;
    // Each cell draws once for the pearl and, failing that, again for its coins: a first draw of 1
    // gives a pearl, 2 to 6 lead to a coin draw. Changing the order of draws changes the cards a
    // given seed deals.
    for (int cell = 0; cell < DiverRoomRules::CELLS; ++cell)
        items.push_back(std::uniform_int_distribution<int>(1, PEARL_ODDS)(random) == 1
                            ? DiverRoomRules::PEARL
                            : std::uniform_int_distribution<int>(1, MOST_COINS)(random));
    const int start = std::uniform_int_distribution<int>(DiverRoomRules::TOP_ROW, DiverRoomRules::BOTTOM_ROW)(random);
    card.setHiddenSets(items, {start});
}

std::string DiverRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&, const Context& context) const {
    if (card.cellCount() != DiverRoomRules::CELLS || !card.hasHiddenSets()) return "the card is no diver card";
    if (context.roomTarget < 1) return "the room's settings give no coin target";
    return played(card, context.roomTarget).reached ? std::string() : "the chest has not reached the coin target";
}

int DiverRoomJudge::itemsWon(const ServerCard& card, const Context& context) const {
    // The same conditions that refuse a claim give no pearls here, so the replay never runs
    // without a target.
    if (card.cellCount() != DiverRoomRules::CELLS || !card.hasHiddenSets() || context.roomTarget < 1) return 0;
    return played(card, context.roomTarget).pearls;
}

}  // namespace backend

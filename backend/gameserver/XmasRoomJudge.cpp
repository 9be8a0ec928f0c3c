/*
 * Deals the dice and balls of a card, and later works out its ring afresh whenever a claim is
 * judged or its money counted. The ring is not stored: ringOf rebuilds it from the card's mark
 * sequence and its two hidden sets, so the verdict and the sum rest on the same record.
 */
#include "backend/gameserver/XmasRoomJudge.h"

#include <vector>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/XmasRoomRules.h"

namespace backend {

using bingo::XmasRoomRules;

BACKEND_REGISTER_ROOM_JUDGE(XmasRoomJudge, XmasRoomRules::ROOM, XmasRoomRules::CONFIG_ASSET)

namespace {

// Guards the replay: a card of another size, or one without sets, is refused as a claim and wins
// no item and no money.
bool dealt(const ServerCard& card) {
    return card.cellCount() == XmasRoomRules::CELLS && card.hasHiddenSets();
}

XmasRoomRules::Ring ringOf(const ServerCard& card) {
    return XmasRoomRules::replay(card.markSequence(), card.hidden1Set(), card.hidden2Set());
}

}  // namespace

void XmasRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    if (card.cellCount() != XmasRoomRules::CELLS) return;
    std::uniform_int_distribution<int> die(XmasRoomRules::DIE_MIN, XmasRoomRules::DIE_MAX);
    // Small balls are the common ones: six $100 to three $500 to one $1000.
    std::discrete_distribution<int> ball({6, 3, 1});
    std::vector<int> dice(XmasRoomRules::CELLS), balls(XmasRoomRules::CELLS);
    for (int i = 0; i < XmasRoomRules::CELLS; ++i) {
        // Die before ball, cell by cell: another order of draws would give different cards for the
        // same seed.
        dice[static_cast<std::size_t>(i)] = die(random);
        balls[static_cast<std::size_t>(i)] = XmasRoomRules::BALL_VALUES[ball(random)];
    }
    card.setHiddenSets(std::move(dice), std::move(balls));
}

std::string XmasRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&, const Context&) const {
    if (!dealt(card)) return "the card is no socks card";
    if (XmasRoomRules::won(ringOf(card), card.markCount(), card.cellCount())) return {};
    return "the socks are not all filled";
}

std::string XmasRoomJudge::itemOf(const ServerCard& card, const Context&) const {
    return dealt(card) ? XmasRoomRules::MONEY_ITEM : std::string();
}

int XmasRoomJudge::itemsWon(const ServerCard& card, const Context&) const {
    return dealt(card) ? XmasRoomRules::heldSum(ringOf(card)) : 0;
}

}  // namespace backend

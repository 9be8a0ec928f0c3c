/*
 * Scatters gifts over a card at random and decides a claim by replaying the card's accepted marks.
 * The gift kinds that deal stores in the first hidden set, 0 meaning no gift, are what judgeClaim
 * later feeds to the conveyor together with the mark sequence. No running tally is kept between
 * claims, so each claim is worked out from the first mark on.
 */
#include "backend/gameserver/GiftConveyorRoomJudge.h"

#include <vector>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/GiftConveyorRules.h"

namespace backend {

using bingo::GiftConveyorRules;

BACKEND_REGISTER_ROOM_JUDGE(GiftConveyorRoomJudge, GiftConveyorRules::ROOM, GiftConveyorRules::CONFIG_ASSET)

namespace {

// Two cells in five hide a gift.
constexpr int GIFT_IN = 5;
constexpr int GIFTS_OF = 2;

}  // namespace

RoomJudge::SettingsTarget GiftConveyorRoomJudge::settingsTarget() const {
    return {SettingsTarget::Into::RoomTarget, GiftConveyorRules::target, "req_gift", "only a full card wins"};
}

void GiftConveyorRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    if (card.cellCount() != GiftConveyorRules::CELLS) return;
    std::vector<int> gifts;
    // Each cell is drawn on its own: 1 or 2 out of 1 to 5 hides a gift, whose kind a second draw
    // picks, and 3 to 5 leaves 0. The number of gifts therefore differs from card to card.
    for (int cell = 0; cell < GiftConveyorRules::CELLS; ++cell)
        gifts.push_back(std::uniform_int_distribution<int>(1, GIFT_IN)(random) <= GIFTS_OF
                            ? std::uniform_int_distribution<int>(1, GiftConveyorRules::GIFT_KINDS)(random)
                            : 0);
    card.setHiddenSets(gifts, std::vector<int>(GiftConveyorRules::CELLS, 0));
}

std::string GiftConveyorRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&,
                                              const Context& context) const {
    const int giftTarget = context.roomTarget;
    // The hidden set is read only once the card is known to have one, and the replay below starts
    // only from gifts that passed validGifts.
    if (card.cellCount() != GiftConveyorRules::CELLS || !card.hasHiddenSets() ||
        !GiftConveyorRules::validGifts(card.hidden1Set()))
        return "the card is no gift-conveyor card";
    bool allMarked = true;
    for (int pos = 0; pos < card.cellCount(); ++pos)
        allMarked = allMarked && card.isMarked(pos);
    const auto belt = GiftConveyorRules::play(card.hidden1Set(), card.markSequence(), giftTarget);
    return GiftConveyorRules::wins(belt.collected, giftTarget, allMarked) ? std::string()
                                                                          : "the carrier has not got the room's gifts";
}

}  // namespace backend

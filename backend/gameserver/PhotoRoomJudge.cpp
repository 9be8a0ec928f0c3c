/*
 * Deals each card a daub threshold and accepts a claim once the card has that many marks and names
 * an allowed picture. The picture of an accepted claim is written to the card's second hidden set,
 * and from there it feeds both wire and the count that decides which picture the player's next
 * card must name. claimAccepted therefore has to run for one card before the next card's claim is
 * judged.
 */
#include "backend/gameserver/PhotoRoomJudge.h"

#include <cmath>
#include <vector>

#include "backend/gameserver/RoomJudges.h"
#include "platform/value/Json.h"
#include "rules/special/PhotoRoomRules.h"

namespace backend {

using bingo::PhotoRoomRules;

BACKEND_REGISTER_ROOM_JUDGE(PhotoRoomJudge, PhotoRoomRules::ROOM, PhotoRoomRules::CONFIG_ASSET)

namespace {

// The thresholds dealt: a photo after 6 to 12 daubs.
constexpr int FEWEST = 6;
constexpr int MOST = 12;

}  // namespace

void PhotoRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    if (card.cellCount() != PhotoRoomRules::CELLS) return;
    std::vector<int> set1(PhotoRoomRules::CELLS, 0);
    // Only entry 0 carries the threshold. The second set starts as zeros, so picture reads 0 until
    // a claim is accepted.
    set1[0] = std::uniform_int_distribution<int>(FEWEST, MOST)(random);
    card.setHiddenSets(set1, std::vector<int>(PhotoRoomRules::CELLS, 0));
}

int PhotoRoomJudge::expectedPicture(int collected, int takenThisRound, const std::string& savedOrder) {
    const auto order = platform::Json::parseOr(savedOrder, platform::Value());
    // Text that does not parse falls back to a default Value, and whatever validOrder turns down
    // gives 0, so the lookup below sees only an accepted order.
    if (!PhotoRoomRules::validOrder(order)) return 0;
    return order.at(static_cast<std::size_t>(PhotoRoomRules::pictureIndex(collected, takenThisRound))).toInt();
}

namespace {

// The player's next picture by the saved collection and the cards that won this round; 0 when
// the collection is not known.
int nextPicture(const RoomJudge::Context& context) {
    if (!context.savedCollection) return 0;
    const auto& items = context.savedCollection->items;
    const auto collected = items.find(PhotoRoomRules::PICTURE_ITEM);
    int taken = 0;
    // Each card already holding a picture adds 1. With two such cards, a third card's claim is
    // judged with taken at 2.
    if (context.playerCards)
        for (const auto& card : *context.playerCards)
            taken += PhotoRoomJudge::picture(card) > 0;
    return PhotoRoomJudge::expectedPicture(collected == items.end() ? 0 : collected->second, taken,
                                           context.savedCollection->extra);
}

}  // namespace

std::string PhotoRoomJudge::judgeClaim(const ServerCard& card, const platform::Value& params,
                                       const Context& context) const {
    const int expected = nextPicture(context);
    if (card.cellCount() != PhotoRoomRules::CELLS || !card.hasHiddenSets()) return "the card is no photo card";
    const int threshold = card.hidden1(0);
    // A card dealt 8 is refused at 7 marks and passes at 8. A threshold below 1 is refused too,
    // rather than passing with no marks.
    if (threshold < 1 || card.markCount() < threshold) return "the card has not taken its photo";
    const auto picture = params.get("cardItmId");
    if (!picture.isNumber() || picture.toNumber() != std::floor(picture.toNumber()) || picture.toInt() < 1 ||
        picture.toInt() > PhotoRoomRules::PICTURES)
        return "cardItmId is no picture";
    // An expected picture of 0 means the order is unknown, so any picture that passed the range
    // check above is accepted.
    if (expected > 0 && picture.toInt() != expected) return "cardItmId is not the player's next picture";
    return {};
}

void PhotoRoomJudge::claimAccepted(ServerCard& card, const platform::Value& params, const Context&) const {
    // Nothing is checked again here: the params must be those judgeClaim has just accepted.
    card.setHidden2(0, params.get("cardItmId").toInt());
}

int PhotoRoomJudge::picture(const ServerCard& card) {
    return card.hidden2(0);
}

platform::Value PhotoRoomJudge::wire(const ServerCard& card) const {
    auto out = card.toWire();
    if (picture(card) > 0) out.set("frontEndData", picture(card));
    return out;
}

}  // namespace backend

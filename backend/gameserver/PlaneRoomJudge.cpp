/*
 * Deals each card one die per cell and a souvenir, then judges a claim by replaying the marks over
 * those dice. The order of the marks matters as well as their number, because visitedCities is
 * given the mark sequence. The souvenir plays no part in the judging; itemOf only reads it back.
 */
#include "backend/gameserver/PlaneRoomJudge.h"

#include <vector>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/PlaneRoomRules.h"

namespace backend {

using bingo::PlaneRoomRules;

BACKEND_REGISTER_ROOM_JUDGE(PlaneRoomJudge, PlaneRoomRules::ROOM, PlaneRoomRules::CONFIG_ASSET)

RoomJudge::SettingsTarget PlaneRoomJudge::settingsTarget() const {
    return {SettingsTarget::Into::FigureSteps, PlaneRoomRules::target, "req_city", "only a full card wins"};
}

void PlaneRoomJudge::deal(ServerCard& card, std::mt19937& random, int collectionLevel) const {
    if (card.cellCount() != PlaneRoomRules::CELLS) return;
    std::uniform_int_distribution<int> die(PlaneRoomRules::DIE_MIN, PlaneRoomRules::DIE_MAX);
    std::vector<int> dice(PlaneRoomRules::CELLS);
    for (int& value : dice)
        value = die(random);
    card.setHiddenSets(std::move(dice), std::vector<int>(PlaneRoomRules::CELLS, 0));
    // The draw includes both ends, so souvenirsAt must give at least 1 for the player's level.
    card.setItemId(std::uniform_int_distribution<int>(1, PlaneRoomRules::souvenirsAt(collectionLevel))(random));
}

std::string PlaneRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&, const Context& context) const {
    if (card.cellCount() != PlaneRoomRules::CELLS || !card.hasHiddenSets()) return "the card is no plane card";
    const auto cities = PlaneRoomRules::visitedCities(card.markSequence(), card.hidden1Set());
    // The mark count is passed beside the city count because a full card can win without the
    // cities, as when the settings give none and figureSteps is -1.
    if (PlaneRoomRules::won(static_cast<int>(cities.size()), context.figureSteps, card.markCount(), card.cellCount()))
        return {};
    return "the plane has not visited enough cities";
}

std::string PlaneRoomJudge::itemOf(const ServerCard& card, const Context&) const {
    return card.itemId() > 0 ? std::to_string(card.itemId()) : std::string();
}

}  // namespace backend

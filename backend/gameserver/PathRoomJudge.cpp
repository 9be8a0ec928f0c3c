/*
 * Serves two rooms with one class, room_ choosing which PathRoomRules functions deal the card and
 * judge its route. A claim's list is first checked for form and copied into route, then judged
 * against one hidden set: the second for the miner room, the first for the gift room.
 */
#include "backend/gameserver/PathRoomJudge.h"

#include <cmath>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/PathRoomRules.h"

namespace backend {

using bingo::PathRoomRules;

BACKEND_REGISTER_ROOM_JUDGE(PathRoomJudge, PathRoomRules::MINER_ROOM, "cfg_rm_09")
BACKEND_REGISTER_ROOM_JUDGE(PathRoomJudge, PathRoomRules::GIFT_ROOM, "cfg_rm_11")

void PathRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    if (card.cellCount() != PathRoomRules::CELLS) return;
    auto sets =
        room_ == PathRoomRules::MINER_ROOM ? PathRoomRules::dealMiner(random) : PathRoomRules::dealGifts(random);
    card.setHiddenSets(std::move(sets.set1), std::move(sets.set2));
}

std::string PathRoomJudge::judgeClaim(const ServerCard& card, const platform::Value& params, const Context&) const {
    if (!card.hasHiddenSets()) return "the room deals no route";
    const auto list = params.get("jsdbdSeq");
    // The length is tested before any element is read, so an overlong list is refused without
    // being copied.
    if (!list.isArray() || list.length() > static_cast<std::size_t>(PathRoomRules::CELLS) * 4)
        return "jsdbdSeq is no list of cells";
    std::vector<int> route;
    for (const auto& v : list.elements()) {
        if (!v.isNumber() || v.toNumber() != std::floor(v.toNumber())) return "jsdbdSeq is no list of cells";
        route.push_back(v.toInt());
    }
    // Route positions come from the client and may lie off the card, so validPos has to answer
    // before isMarked is asked.
    const auto marked = [&card](int pos) { return card.validPos(pos) && card.isMarked(pos); };
    if (room_ == PathRoomRules::MINER_ROOM) return PathRoomRules::judgeMinerRoute(card.hidden2Set(), marked, route);
    return PathRoomRules::judgeGiftRoute(card.hidden1Set(), marked, route);
}

}  // namespace backend

#include "backend/gameserver/PathRoomJudge.h"

#include <cmath>

#include "rules/special/PathRoomRules.h"

namespace backend {

using bingo::PathRoomRules;

bool PathRoomJudge::handles(const std::string& room) {
    return room == PathRoomRules::MINER_ROOM || room == PathRoomRules::GIFT_ROOM;
}

void PathRoomJudge::deal(const std::string& room, ServerCard& card, std::mt19937& random) {
    if (!handles(room) || card.cellCount() != PathRoomRules::CELLS) return;
    auto sets = room == PathRoomRules::MINER_ROOM ? PathRoomRules::dealMiner(random) : PathRoomRules::dealGifts(random);
    card.setHiddenSets(std::move(sets.set1), std::move(sets.set2));
}

std::string PathRoomJudge::judgeClaim(const std::string& room, const ServerCard& card, const platform::Value& params) {
    if (!handles(room) || !card.hasHiddenSets()) return "the room deals no route";
    const auto list = params.get("jsdbdSeq");
    if (!list.isArray() || list.length() > static_cast<std::size_t>(PathRoomRules::CELLS) * 4)
        return "jsdbdSeq is no list of cells";
    std::vector<int> route;
    for (const auto& v : list.elements()) {
        if (!v.isNumber() || v.toNumber() != std::floor(v.toNumber())) return "jsdbdSeq is no list of cells";
        route.push_back(v.toInt());
    }
    const auto marked = [&card](int pos) { return card.validPos(pos) && card.isMarked(pos); };
    if (room == PathRoomRules::MINER_ROOM) return PathRoomRules::judgeMinerRoute(card.hidden2Set(), marked, route);
    return PathRoomRules::judgeGiftRoute(card.hidden1Set(), marked, route);
}

}  // namespace backend

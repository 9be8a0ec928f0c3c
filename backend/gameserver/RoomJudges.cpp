/*
 * Keeps the registered judges in one table of two maps, config asset to room and room to judge; a
 * config asset is resolved through roomOf, then find or of.
 */
#include "backend/gameserver/RoomJudges.h"

#include <iostream>

namespace backend {

RoomJudges::Table& RoomJudges::table() {
    // Built on first use, so a judge registered during static initialization finds the table ready
    // whichever file runs first.
    static Table judges;
    return judges;
}

bool RoomJudges::addJudge(const std::string& room, const std::string& configAssetId, std::unique_ptr<RoomJudge> judge) {
    auto& t = table();
    // Both keys are checked before either insert, so a refused judge leaves neither map changed.
    if (t.byRoom.count(room) || t.roomByConfig.count(configAssetId)) {
        std::clog << "[RoomJudges] room " << room << " (" << configAssetId << ") has a judge already\n";
        return false;
    }
    t.byRoom.emplace(room, std::move(judge));
    t.roomByConfig.emplace(configAssetId, room);
    return true;
}

std::string RoomJudges::roomOf(const std::string& configAssetId) {
    const auto& byConfig = table().roomByConfig;
    const auto it = byConfig.find(configAssetId);
    return it == byConfig.end() ? std::string() : it->second;
}

const RoomJudge* RoomJudges::find(const std::string& room) {
    const auto& byRoom = table().byRoom;
    const auto it = byRoom.find(room);
    return it == byRoom.end() ? nullptr : it->second.get();
}

const RoomJudge& RoomJudges::of(const std::string& room) {
    static const RoomJudge plain;
    const auto* judge = find(room);
    return judge ? *judge : plain;
}

}  // namespace backend

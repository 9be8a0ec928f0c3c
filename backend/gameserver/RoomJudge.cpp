/*
 * Holds the defaults a room's judge falls back on, and the number checks that judges share for
 * client messages. The default judging methods return a reason, so a message kind is refused
 * unless the room's judge overrides its method.
 */
#include "backend/gameserver/RoomJudge.h"

#include <cmath>

namespace backend {

bool RoomJudge::wholeNumber(const platform::Value& value, int& out) {
    // Infinity equals its own floor, so the whole-number test alone would let it through; 3.5
    // fails because its floor is 3.
    if (!value.isNumber() || !std::isfinite(value.toNumber()) || value.toNumber() != std::floor(value.toNumber()))
        return false;
    out = value.toInt();
    return true;
}

bool RoomJudge::wholeNumbers(const platform::Value& list, std::vector<int>& out) {
    if (!list.isArray()) return false;
    for (const auto& v : list.elements()) {
        int n = 0;
        if (!wholeNumber(v, n)) return false;
        // Numbers are appended as they are read, so a refused list such as 1, 2, "x" still leaves
        // 1 and 2 in out.
        out.push_back(n);
    }
    return true;
}

void RoomJudge::deal(ServerCard&, std::mt19937&, int) const {}

void RoomJudge::daubAccepted(ServerCard&, int, const Context&) const {}

std::string RoomJudge::judgeSpecialDaub(ServerCard&, const platform::Value&, const Context&) const {
    return "the room has no special cells";
}

std::string RoomJudge::judgeClaim(const ServerCard&, const platform::Value&, const Context&) const {
    return "the room's claims are judged by its patterns";
}

void RoomJudge::claimAccepted(ServerCard&, const platform::Value&, const Context&) const {}

std::string RoomJudge::itemOf(const ServerCard&, const Context&) const {
    return {};
}

int RoomJudge::itemsWon(const ServerCard&, const Context&) const {
    return 1;
}

std::string RoomJudge::judgeSave(ServerCard&, const platform::Value&, const Context&) const {
    return "the room saves nothing";
}

}  // namespace backend

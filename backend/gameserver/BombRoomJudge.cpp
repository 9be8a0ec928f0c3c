#include "backend/gameserver/BombRoomJudge.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/BombRoomRules.h"

namespace backend {

using bingo::BombRoomRules;

BACKEND_REGISTER_ROOM_JUDGE(BombRoomJudge, "rm_07", "cfg_rm_07")

namespace {

// Per cell, the first call whose detonator can set off the bomb there: a bomb daubed at a call is
// set off by a detonator going off at that call (the daub may have crossed the call on its way)
// or later; one a blast uncovered waits for a later detonator; -1 while it is not armed. A bomb a
// booster marked is never armed.
constexpr int NOT_ARMED = -1;

bool armed(const ServerCard& card, int pos) {
    const auto& armedFrom = card.judgeState();
    return pos >= 0 && static_cast<std::size_t>(pos) < armedFrom.size() &&
           armedFrom[static_cast<std::size_t>(pos)] != NOT_ARMED;
}

void arm(ServerCard& card, int pos, int fromCall) {
    auto& armedFrom = card.judgeState();
    if (armedFrom.size() != static_cast<std::size_t>(card.cellCount()))
        armedFrom.assign(static_cast<std::size_t>(card.cellCount()), NOT_ARMED);
    if (card.validPos(pos) && armedFrom[static_cast<std::size_t>(pos)] == NOT_ARMED)
        armedFrom[static_cast<std::size_t>(pos)] = fromCall;
}

bool isBomb(int type) {
    return type >= BombRoomRules::ROW_BOMB && type <= BombRoomRules::CROSS_BOMB;
}

// Whether a detonator of the card has gone off, by the calls so far, since the bomb was armed:
// only that sets it off.
bool setOff(const ServerCard& card, int bomb, int calledCount) {
    for (int pos = 0; pos < card.cellCount(); ++pos) {
        const int madeAt = card.hidden2(pos);
        if (madeAt <= 0) continue;
        const int wentOffAt = madeAt + BombRoomRules::DETONATOR_DRAWS;
        if (wentOffAt <= calledCount && wentOffAt >= card.judgeState()[static_cast<std::size_t>(bomb)]) return true;
    }
    return false;
}

}  // namespace

void BombRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    if (card.cellCount() != BombRoomRules::CELLS) return;
    card.setHiddenSets(BombRoomRules::dealBombs(random), std::vector<int>(card.cellCount(), 0));
}

void BombRoomJudge::daubAccepted(ServerCard& card, int pos, const Context& context) const {
    if (isBomb(card.hidden1(pos))) arm(card, pos, context.calledCount);
}

std::string BombRoomJudge::judgeSpecialDaub(ServerCard& card, const platform::Value& params,
                                            const Context& context) const {
    if (!card.hasHiddenSets()) return "the room has no special cells";
    if (!card.active()) return "the card has already won";
    int source = -1;
    std::vector<int> positions, sequence;
    if (!wholeNumber(params.get("valid_pos"), source) || !card.validPos(source)) return "valid_pos is no cell";
    if (!wholeNumbers(params.get("jsdbdPos"), positions) || !wholeNumbers(params.get("jsdbdSeq"), sequence) ||
        positions.size() != sequence.size() || positions.empty())
        return "jsdbdPos and jsdbdSeq are no matching lists";
    const int type = card.hidden1(source);
    if (!isBomb(type)) return "valid_pos holds no bomb";
    if (!card.isMarked(source)) return "the bomb was never daubed";
    if (!armed(card, source)) return "the bomb was marked without being armed";
    if (card.isSpent(source)) return "the bomb has blasted already";
    if (!setOff(card, source, context.calledCount)) return "no detonator has gone off since the bomb was armed";
    const auto reach = BombRoomRules::blastCells(type, source);
    for (int p : positions)
        if (std::find(reach.begin(), reach.end(), p) == reach.end()) return "a position lies outside the blast";
    card.spend(source);
    for (int p : positions)
        if (card.mark(p) && isBomb(card.hidden1(p))) arm(card, p, context.calledCount + 1);
    return {};
}

std::string BombRoomJudge::judgeSave(ServerCard& card, const platform::Value& params, const Context& context) const {
    if (!card.hasHiddenSets()) return "the room saves nothing";
    const int calledCount = context.calledCount;
    int pos = -1;
    if (!card.active()) return "the card has already won";
    if (!wholeNumber(params.get("pos"), pos) || !card.validPos(pos)) return "pos is no cell";
    if (card.hidden1(pos) != BombRoomRules::REGULAR || !card.isMarked(pos)) return "pos is no daubed plain cell";
    if (card.hidden2(pos) > 0) return "the cell was a detonator already";
    for (int other = 0; other < card.cellCount(); ++other) {
        const int madeAt = card.hidden2(other);
        if (madeAt > 0 && BombRoomRules::drawsLeft(madeAt, calledCount) > 0) return "another detonator is counting";
    }
    if (calledCount < 1) return "no number has been called";
    card.setHidden2(pos, calledCount);
    return {};
}

}  // namespace backend

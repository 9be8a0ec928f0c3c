#include "backend/gameserver/RocketRoomJudge.h"

#include <cmath>
#include <vector>

#include "rules/special/RocketRoomRules.h"

namespace backend {

using bingo::RocketRoomRules;

namespace {

bool wholeNumber(const platform::Value& value, int& out) {
    if (!value.isNumber() || !std::isfinite(value.toNumber()) || value.toNumber() != std::floor(value.toNumber()))
        return false;
    out = value.toInt();
    return true;
}

bool intList(const platform::Value& list, std::vector<int>& out) {
    if (!list.isArray()) return false;
    for (const auto& v : list.elements()) {
        int n = 0;
        if (!wholeNumber(v, n)) return false;
        out.push_back(n);
    }
    return true;
}

}  // namespace

void RocketRoomJudge::deal(ServerCard& card, std::mt19937& random) {
    if (card.cellCount() != RocketRoomRules::CELLS) return;
    card.setHiddenSets(std::vector<int>(RocketRoomRules::CELLS, 0), {RocketRoomRules::TYPE_NO_PATH});
    card.setItemId(std::uniform_int_distribution<int>(1, ITEMS)(random));
}

std::string RocketRoomJudge::judgeSave(ServerCard& card, const platform::Value& params) {
    if (!card.hasHiddenSets()) return "the room dealt the card no rocket";
    if (!card.active()) return "the card has already won";
    int pos = 0;
    if (!wholeNumber(params.get("pos"), pos)) return "pos is no number";
    if (pos != RocketRoomRules::TYPE_NO_PATH && (!card.validPos(pos) || !card.isMarked(pos)))
        return "pos is no marked cell";
    card.setHidden2(0, pos);
    return {};
}

std::string RocketRoomJudge::judgeFlight(ServerCard& card, const platform::Value& params) {
    if (!card.hasHiddenSets()) return "the room dealt the card no rocket";
    if (!card.active()) return "the card has already won";
    int rocket = 0;
    std::vector<int> positions, sequence;
    if (!wholeNumber(params.get("valid_pos"), rocket)) return "valid_pos is no number";
    if (rocket == RocketRoomRules::TYPE_NO_PATH || rocket != card.hidden2(0)) return "no rocket stands on valid_pos";
    if (!intList(params.get("jsdbdPos"), positions) || !intList(params.get("jsdbdSeq"), sequence) ||
        sequence.size() != 1)
        return "jsdbdPos and jsdbdSeq are no flight";
    auto refusal = RocketRoomRules::judgeFlight(rocket, positions, sequence.front(), card.marks());
    if (!refusal.empty()) return refusal;
    // The rocket is spent: the same one flies once.
    card.setHidden2(0, RocketRoomRules::TYPE_NO_PATH);
    for (int p : positions)
        card.mark(p);
    return {};
}

std::string RocketRoomJudge::judgeClaim(const ServerCard& card) {
    if (card.cellCount() != RocketRoomRules::CELLS) return "the card is no rocket card";
    for (int pos = 0; pos < card.cellCount(); ++pos)
        if (!card.isMarked(pos)) return "a cell is not marked";
    return {};
}

std::string RocketRoomJudge::itemOf(const ServerCard& card) {
    return card.itemId() > 0 ? std::to_string(card.itemId()) : std::string();
}

}  // namespace backend

#include "backend/gameserver/RocketRoomJudge.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/RocketRoomRules.h"

namespace backend {

using bingo::RocketRoomRules;

BACKEND_REGISTER_ROOM_JUDGE(RocketRoomJudge, RocketRoomJudge::ROOM, "cfg_rm_14")

namespace {

// A launch and its flight, kept on the card from the daub in line with the rocket until the
// card places a rocket again: the rocket's cell and the target's (none once the flight is
// reported), then the cells daubed meanwhile. While it lasts the card is flying: as the card's
// view does, a daub meanwhile is only a daub, and the next rocket stands on one of those cells.
// Empty while the card is not flying.
struct Launch {
    bool flying = false;
    int from = RocketRoomRules::TYPE_NO_PATH;
    int to = RocketRoomRules::TYPE_NO_PATH;
    std::vector<int> daubedSince;
};

Launch launchOf(const ServerCard& card) {
    const auto& kept = card.judgeState();
    if (kept.size() < 2) return {};
    return Launch{true, kept[0], kept[1], std::vector<int>(kept.begin() + 2, kept.end())};
}

void keep(ServerCard& card, const Launch& launch) {
    auto& kept = card.judgeState();
    kept.clear();
    if (!launch.flying) return;
    kept = {launch.from, launch.to};
    kept.insert(kept.end(), launch.daubedSince.begin(), launch.daubedSince.end());
}

int rocketOf(const ServerCard& card) {
    return card.hidden2(0);
}

}  // namespace

void RocketRoomJudge::deal(ServerCard& card, std::mt19937& random, int) const {
    if (card.cellCount() != RocketRoomRules::CELLS) return;
    card.setHiddenSets(std::vector<int>(RocketRoomRules::CELLS, 0), {RocketRoomRules::TYPE_NO_PATH});
    card.setItemId(std::uniform_int_distribution<int>(1, ITEMS)(random));
}

// The rocket stands where the card's daubs put it: a daub on a card without one places it there;
// a daub in line with it launches it at that cell; any other daub blows it up and places a new
// one there. A launch flies once; until the card places its next rocket, on a cell daubed since
// the launch, daubs are only daubs.
void RocketRoomJudge::daubAccepted(ServerCard& card, int pos, const Context&) const {
    if (!card.hasHiddenSets()) return;
    if (auto launch = launchOf(card); launch.flying) {
        launch.daubedSince.push_back(pos);
        keep(card, launch);
        return;
    }
    const int rocket = rocketOf(card);
    if (rocket != RocketRoomRules::TYPE_NO_PATH && RocketRoomRules::flight(rocket, pos)) {
        keep(card, Launch{true, rocket, pos, {}});
        card.setHidden2(0, RocketRoomRules::TYPE_NO_PATH);
        return;
    }
    card.setHidden2(0, pos);
}

// The client saves where its rocket stands; the server keeps its own and checks the two agree.
// After a launch the card's rocket is gone, or, once landed, placed on a cell daubed meanwhile;
// the save of the launched rocket's own cell may still arrive after the daub that launched it.
std::string RocketRoomJudge::judgeSave(ServerCard& card, const platform::Value& params, const Context&) const {
    if (!card.hasHiddenSets()) return "the room dealt the card no rocket";
    if (!card.active()) return "the card has already won";
    int pos = 0;
    if (!wholeNumber(params.get("pos"), pos)) return "pos is no number";
    if (const auto launch = launchOf(card); launch.flying) {
        if (pos == RocketRoomRules::TYPE_NO_PATH) return {};
        if (pos == launch.from && launch.to != RocketRoomRules::TYPE_NO_PATH) return {};
        if (std::find(launch.daubedSince.begin(), launch.daubedSince.end(), pos) == launch.daubedSince.end())
            return "pos is not where the card's daubs put the rocket";
        keep(card, Launch{});
        card.setHidden2(0, pos);
        return {};
    }
    if (pos != rocketOf(card)) return "pos is not where the card's daubs put the rocket";
    return {};
}

std::string RocketRoomJudge::judgeSpecialDaub(ServerCard& card, const platform::Value& params, const Context&) const {
    if (!card.hasHiddenSets()) return "the room dealt the card no rocket";
    if (!card.active()) return "the card has already won";
    int rocket = 0;
    std::vector<int> positions, sequence;
    if (!wholeNumber(params.get("valid_pos"), rocket)) return "valid_pos is no number";
    auto launch = launchOf(card);
    if (launch.to == RocketRoomRules::TYPE_NO_PATH || rocket != launch.from)
        return "no rocket was launched from valid_pos since the last daub";
    if (!wholeNumbers(params.get("jsdbdPos"), positions) || !wholeNumbers(params.get("jsdbdSeq"), sequence) ||
        sequence.size() != 1 || positions.empty())
        return "jsdbdPos and jsdbdSeq are no flight";
    if (auto refusal = RocketRoomRules::judgeFlight(rocket, positions, sequence.front(), card.marks());
        !refusal.empty())
        return refusal;
    // A flight of the rocket, and the one its launch aimed at the daubed cell.
    const auto flight = RocketRoomRules::flight(launch.from, launch.to);
    if (!flight || flight->pathType != sequence.front()) return "jsdbdSeq is not the launch's path";
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const int p = positions[i];
        if (std::find(flight->walk.begin(), flight->walk.end(), p) == flight->walk.end())
            return "a position lies off the launch's path";
        if (std::find(positions.begin(), positions.begin() + i, p) != positions.begin() + i)
            return "a position is listed twice";
    }
    launch.to = RocketRoomRules::TYPE_NO_PATH;
    keep(card, launch);
    for (int p : positions)
        card.mark(p);
    return {};
}

std::string RocketRoomJudge::judgeClaim(const ServerCard& card, const platform::Value&, const Context&) const {
    if (card.cellCount() != RocketRoomRules::CELLS) return "the card is no rocket card";
    for (int pos = 0; pos < card.cellCount(); ++pos)
        if (!card.isMarked(pos)) return "a cell is not marked";
    return {};
}

std::string RocketRoomJudge::itemOf(const ServerCard& card, const Context&) const {
    return card.itemId() > 0 ? std::to_string(card.itemId()) : std::string();
}

}  // namespace backend

/*
 * Tracks the nuts under a card's columns as marks crack them. start builds the state, mark
 * advances it by one cell, and play runs both over a whole daub list until the target is reached.
 * Since play goes through mark, single steps and a full replay follow the same rules. The
 * remaining functions read targets from settings and decide on a kind's reward.
 */
#include "rules/special/NutRoomRules.h"

#include <algorithm>
#include <cmath>

namespace bingo {

namespace {

int wholeOr(const platform::Value& value, int fallback) {
    // Text is converted and sent through the same checks once more; the second call holds a
    // number, so it goes no deeper.
    if (value.isString()) return wholeOr(platform::Value(value.toNumber()), fallback);
    if (!value.isNumber()) return fallback;
    const double d = value.toNumber();
    return std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= 1e6 ? static_cast<int>(d) : fallback;
}

}  // namespace

bool NutRoomRules::validNuts(const std::vector<int>& kinds, const std::vector<int>& stages) {
    if (kinds.size() != COLUMNS || stages.size() != COLUMNS) return false;
    for (int k = 0; k < COLUMNS; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (kinds[i] < 1 || kinds[i] > KINDS || stages[i] < 0 || stages[i] >= CRACKED) return false;
    }
    return true;
}

NutRoomRules::Play NutRoomRules::start(const std::vector<int>& stages) {
    Play out;
    out.stages = stages;
    // Extra hidden values are cut off and missing ones become stage 0, because mark refuses a
    // state without exactly COLUMNS entries.
    out.stages.resize(COLUMNS, 0);
    out.taken.assign(COLUMNS, false);
    return out;
}

NutRoomRules::Step NutRoomRules::mark(Play& play, const std::vector<int>& kinds, int cell) {
    Step step;
    if (cell < 0 || cell >= CELLS || play.stages.size() != COLUMNS || play.taken.size() != COLUMNS) return step;
    step.column = columnOf(cell);
    const auto c = static_cast<std::size_t>(step.column);
    // A nut dealt at stage 2 goes to 3 and then 4, so its second mark collects it.
    play.stages[c] = std::min(CRACKED, play.stages[c] + 1);
    step.stage = play.stages[c];
    // The stage stays at CRACKED on later marks, so only the taken flag prevents a second
    // collection.
    if (step.stage >= CRACKED && !play.taken[c]) {
        step.collects = true;
        play.taken[c] = true;
        ++play.collected;
        // A missing kind is recorded as 0, which keeps this list as long as the collected count.
        play.kinds.push_back(c < kinds.size() ? kinds[c] : 0);
        play.lastColumn = step.column;
    }
    return step;
}

NutRoomRules::Play NutRoomRules::play(const std::vector<int>& kinds, const std::vector<int>& stages,
                                      const std::vector<int>& marks, int target) {
    Play out = start(stages);
    for (int cell : marks) {
        if (cell < 0 || cell >= CELLS) continue;
        mark(out, kinds, cell);
        ++out.marksPlayed;
        if (target >= 1 && out.collected >= target) {
            out.reached = true;
            break;
        }
    }
    return out;
}

int NutRoomRules::target(const platform::Value& extra) {
    // The isNumber test shuts out numeric text, which wholeOr alone would accept and kindTarget
    // does accept.
    const int value = extra.get(TARGET_KEY).isNumber() ? wholeOr(extra.get(TARGET_KEY), -1) : -1;
    return value >= 1 ? value : -1;
}

int NutRoomRules::kindTarget(const platform::Value& subLevelInfo) {
    return std::max(0, wholeOr(subLevelInfo.get("itm_cnt"), 0));
}

bool NutRoomRules::subClaimAllowed(int count, int kindTarget) {
    // With a kind target of 5, a count of 7 is refused by the floor of 10; with a target of 12, a
    // count of 10 is refused by the target.
    return kindTarget >= 1 && count >= kindTarget && count >= SUB_CLAIM_FLOOR;
}

}  // namespace bingo

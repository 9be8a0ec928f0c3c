/*
 * Builds the full calling order of a round before the first call. generate collects target numbers
 * from the patterns or from whole cards, then places them by difficulty: all first, or spread
 * among the other numbers. Every choice draws from the OfflineSFSRandom passed in, and picked
 * numbers are taken out of their list so that they do not come up again. rendezvousOrder is a
 * separate path with its own fixed length and does not use the setup.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSNumbersGenerator.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "rules/offlinegameplay/sfs/OfflineGameMetaVO.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"

namespace bingo {

namespace {

// Random pattern choice looks only at the first 12 patterns of the room; later ones are never
// aimed at through it.
constexpr std::size_t kMaxPatternChoice = 12;
constexpr std::size_t kNewPlayerPattern = 5;
constexpr std::size_t kRendezvousOrderLength = 29;

bool contains(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Removes the first match only, and leaves the list alone if the value is absent.
void erase(std::vector<int>& list, int v) {
    auto it = std::find(list.begin(), list.end(), v);
    if (it != list.end()) {
        list.erase(it);
    }
}

// Uniform picks until the list is empty.
void drain(std::vector<int>& from, std::vector<int>& to, OfflineSFSRandom& random) {
    while (!from.empty()) {
        to.push_back(random.takeAt(from));
    }
}

}  // namespace

const std::vector<int>& OfflineSFSNumbersGenerator::fixedRendezvousNumbers() {
    static const std::vector<int> numbers{4, 8, 13, 9, 28, 23, 29, 27, 38, 34, 35, 33, 55, 59, 53, 50, 72, 71, 61, 67};
    return numbers;
}

std::vector<int> OfflineSFSNumbersGenerator::rendezvousOrder(const std::vector<int>& rendezvousNumbers,
                                                             OfflineSFSRandom& random) {
    // The groups below hold indexes 0 to 19, so a shorter list cannot be used and the fixed twenty
    // numbers replace it.
    const std::vector<int>& r = rendezvousNumbers.size() >= 20 ? rendezvousNumbers : fixedRendezvousNumbers();
    // The two groups split the indexes 0 to 19 between them without overlap, so no index can be
    // picked from both.
    std::vector<int> groupA{0, 2, 5, 7, 8, 10, 13, 15, 16, 18};
    std::vector<int> groupB{1, 3, 4, 6, 9, 11, 12, 14, 17, 19};
    std::vector<int> others;
    for (int n = 1; n <= 75; ++n) {
        if (!contains(r, n)) {
            others.push_back(n);
        }
    }
    std::vector<int> picks;
    // Taking four from each group gives eight picks, one for each of the eight runs below.
    for (std::vector<int>* group : {&groupA, &groupB}) {
        for (int i = 0; i < 4; ++i) {
            picks.push_back(r[static_cast<std::size_t>(random.takeAt(*group))]);
        }
    }
    std::vector<int> order;
    for (int run = 0; run < 8; ++run) {
        // Each run has 2 or 3 calls, and slot k of it holds the pick. With n = 3 and k = 1 the run
        // is other, pick, other.
        const std::size_t n = 2 + random.index(2);
        const std::size_t k = random.index(n);
        for (std::size_t i = 0; i < n; ++i) {
            std::vector<int>& source = i == k ? picks : others;
            if (!source.empty()) {
                order.push_back(random.takeAt(source));
            }
        }
    }
    // The runs yield 16 to 24 calls when neither list runs dry, so 5 to 13 further numbers fill
    // the order up to 29.
    while (order.size() < kRendezvousOrderLength && !others.empty()) {
        order.push_back(random.takeAt(others));
    }
    return order;
}

// Needs at least one pattern, because count - 1 and random.index would fail on none; generate
// calls it only with two or more. With 3 patterns a new player gets index min(5, 2) = 2.
void OfflineSFSNumbersGenerator::targetsFromPatterns(const Setup& setup, std::size_t card, int draws,
                                                     std::vector<int>& targets, std::vector<int>& selected,
                                                     OfflineSFSRandom& random) {
    const OfflineSFSCardData& data = (*setup.cards)[card];
    for (int d = 0; d < draws; ++d) {
        const std::size_t count = setup.patterns.size();
        // A brand-new player always aims at the sixth pattern; a room with fewer takes its last.
        const std::size_t index =
            setup.newPlayer ? std::min(kNewPlayerPattern, count - 1) : random.index(std::min(count, kMaxPatternChoice));
        const std::vector<int>& cells = setup.patterns[index];
        for (int pos : cells) {
            const int v = data.getValueAt(pos);
            // Cells already marked need no call, and a number shared by two drawn patterns is
            // listed once.
            if (!data.hasMarked(pos) && !contains(targets, v)) {
                targets.push_back(v);
            }
        }
        // Targets add up over the draws, but only the last pattern is reported, including its
        // marked cells.
        selected = cells;
    }
}

// Draws whole cards with replacement, so the same card can come up twice and then adds nothing
// new. Needs a non-empty card list, which generate checks beforehand.
void OfflineSFSNumbersGenerator::targetsFromCards(const Setup& setup, int draws, std::vector<int>& targets,
                                                  OfflineSFSRandom& random) {
    const auto& cards = *setup.cards;
    // This tutorial aims at just three cells of the first card and ignores the number of draws.
    if (setup.newPlayer && setup.specialRoomTutorial) {
        for (int pos : {2, 4, 10}) {
            targets.push_back(cards[0].getValueAt(pos));
        }
        return;
    }
    for (int d = 0; d < draws; ++d) {
        const OfflineSFSCardData& card = cards[random.index(cards.size())];
        for (const auto& column : card.cells()) {
            for (int v : column) {
                if (!contains(targets, v)) {
                    targets.push_back(v);
                }
            }
        }
    }
}

OfflineSFSNumbersGenerator::Result OfflineSFSNumbersGenerator::generate(const Setup& setup,
                                                                        OfflineSFSRandom& random) const {
    Result result;
    const OfflineGameMetaVO& meta = *setup.meta;
    // The pool runs from 1 to columns times numbers per column, for example 5 * 15 = 75.
    const int total = meta.numCols() * meta.sourceNumbersPerCol();
    std::vector<int> pool;
    for (int n = 1; n <= total; ++n) {
        pool.push_back(n);
    }
    const int difficulty = meta.difficultyMode();
    const bool known = difficulty == OfflineGameMetaVO::DIFFICULTY_AMEATURE ||
                       difficulty == OfflineGameMetaVO::DIFFICULTY_MODERATE ||
                       difficulty == OfflineGameMetaVO::DIFFICULTY_EXPERT;
    // Without a known difficulty or any card there is nothing to aim at, so the order is a plain
    // shuffle of the pool.
    if (!known || setup.cards == nullptr || setup.cards->empty()) {
        drain(pool, result.order, random);
        return result;
    }

    std::vector<int> targets;
    // A single pattern is treated like none: the targets then come from whole cards and
    // selectedPattern stays empty.
    if (setup.patterns.size() > 1) {
        const std::size_t card = random.index(setup.cards->size());
        const int draws = difficulty == OfflineGameMetaVO::DIFFICULTY_EXPERT ? 2 : 1;
        targetsFromPatterns(setup, card, draws, targets, result.selectedPattern, random);
    } else {
        // The number of card draws grows with the numeric value of the difficulty.
        targetsFromCards(setup, difficulty + 1, targets, random);
    }
    // Only numbers of the pool can be called.
    std::erase_if(targets, [total](int v) { return v < 1 || v > total; });

    if (difficulty == OfflineGameMetaVO::DIFFICULTY_AMEATURE) {
        while (!targets.empty()) {
            const int t = random.takeAt(targets);
            // Taken out of the pool as well, or the drain below would call the number a second
            // time.
            erase(pool, t);
            result.order.push_back(t);
        }
        drain(pool, result.order, random);
    } else {
        const int gap = difficulty == OfflineGameMetaVO::DIFFICULTY_MODERATE ? 1 : 2;
        std::vector<int> others;
        for (int n : pool) {
            if (!contains(targets, n)) {
                others.push_back(n);
            }
        }
        while (!targets.empty() && !others.empty()) {
            // The rounded term adds 0, 1 or 2 to the gap: next() values of 0.1, 0.5 and 0.9 give
            // 0, 1 and 2. One target is thus followed by 1 to 3 other numbers at moderate
            // difficulty and by 2 to 4 at expert.
            const int k = gap + static_cast<int>(std::floor(2.0 * random.next() + 0.5));
            result.order.push_back(random.takeAt(targets));
            for (int i = 0; i < k && !others.empty(); ++i) {
                result.order.push_back(random.takeAt(others));
            }
        }
        // The loop ends when either list is empty, so at most one of these two drains adds
        // numbers.
        drain(targets, result.order, random);
        drain(others, result.order, random);
    }

    // Keeps the first occurrence of each number, so the calling order stays as built; the log is
    // written only if something was dropped.
    std::vector<int> unique;
    std::unordered_set<int> seen;
    for (int n : result.order) {
        if (seen.insert(n).second) {
            unique.push_back(n);
        }
    }
    if (unique.size() != result.order.size() && setup.log) {
        std::string list;
        for (int n : result.order) {
            list += (list.empty() ? "" : ",") + std::to_string(n);
        }
        setup.log("FOUND THE CULPRIT" + list);
    }
    result.order = std::move(unique);
    return result;
}

}  // namespace bingo

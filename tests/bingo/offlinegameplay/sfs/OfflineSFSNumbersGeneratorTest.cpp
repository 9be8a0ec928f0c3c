/*
 * Deals rounds with random cards, runs the number generator on them and checks the order of calls
 * it returns. deal builds a Round, a Setup then points at its meta and cards, and generate returns
 * the order together with the pattern it aimed at. patternNumbers and targetPlaces translate that
 * pattern into card numbers and then into places in the order, where the difficulty rules can be
 * measured. Each test builds its random source from a fixed number and uses it for both the deal
 * and the order. The last test calls the rendezvous functions directly, without a Round.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSNumbersGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "rules/offlinegameplay/sfs/OfflineGameMetaVO.h"
#include "rules/offlinegameplay/sfs/OfflineSFSCardGenerator.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"
#include "support/OfflineModes.h"

namespace bingo {
namespace {

// Five rows, five columns, two diagonals, the corners, then two that must never be chosen.
std::vector<std::vector<int>> classicPatterns() {
    // A cell index is column * 5 + row, so row 1 is 1, 6, 11, 16, 21 and column 1 is 5 to 9. The
    // list order matters: tests refer to patterns by index.
    std::vector<std::vector<int>> p;
    for (int r = 0; r < 5; ++r) {
        p.push_back({r, r + 5, r + 10, r + 15, r + 20});
    }
    for (int c = 0; c < 5; ++c) {
        p.push_back({c * 5, c * 5 + 1, c * 5 + 2, c * 5 + 3, c * 5 + 4});
    }
    p.push_back({0, 6, 12, 18, 24});
    p.push_back({4, 8, 12, 16, 20});
    // These two land at indices 12 and 13, right behind the twelve lines; the pattern choice test
    // checks both indices by number.
    p.push_back({1, 3, 21, 23});
    p.push_back({6, 7, 8, 11, 13, 16, 17, 18});
    return p;
}

// Setup takes the address of both members, so a Round has to outlive the generate call that uses
// it.
struct Round {
    OfflineGameMetaVO meta;
    std::vector<OfflineSFSCardData> cards;
};

Round deal(int difficulty, const char* room, int count, OfflineSFSRandom& random, const char* mode = "1") {
    Round r;
    platform::Value m = test::offlineMode(mode);
    // Set before init so that the round is built with the requested difficulty instead of the one
    // in the mode document.
    m.set("difficulty", difficulty);
    r.meta.init(m, random);
    OfflineSFSCardGenerator generator;
    r.cards = generator.getCards(count, r.meta, {room, false, nullptr}, random);
    return r;
}

bool isPermutation(std::vector<int> order, int n) {
    std::sort(order.begin(), order.end());
    std::vector<int> all(static_cast<std::size_t>(n));
    std::iota(all.begin(), all.end(), 1);
    return order == all;
}

TEST(OfflineSFSNumbersGenerator, EveryDifficultyCallsEachNumberOnce) {
    struct Case {
        int difficulty;
        const char* mode;
        const char* room;
        int total;
        bool patterns;
    };
    // Mode 5 in room 16 has 60 numbers and gets an empty pattern list; mode 1 in room 1 has 75 and
    // gets the classic patterns. Each pairing runs at difficulties 0 to 3.
    const Case cases[] = {{3, "1", "1", 75, true},   {3, "5", "16", 60, false}, {0, "1", "1", 75, true},
                          {1, "1", "1", 75, true},   {2, "1", "1", 75, true},   {1, "5", "16", 60, false},
                          {2, "5", "16", 60, false}, {0, "5", "16", 60, false}};
    OfflineSFSRandom random(31);
    for (const Case& c : cases) {
        for (int i = 0; i < 50; ++i) {
            Round r = deal(c.difficulty, c.room, 4, random, c.mode);
            OfflineSFSNumbersGenerator::Setup setup{
                &r.meta, &r.cards, c.patterns ? classicPatterns() : decltype(classicPatterns()){}, false, false, {}};
            const auto result = OfflineSFSNumbersGenerator().generate(setup, random);
            EXPECT_TRUE(isPermutation(result.order, c.total)) << c.difficulty << " " << c.room;
            // Difficulty 3 aims at no pattern even when patterns are supplied, so an empty choice
            // is expected there as well as in rounds without patterns.
            EXPECT_EQ(result.selectedPattern.empty(), !c.patterns || c.difficulty == 3);
        }
    }
}

// Indices of the order at which the target numbers stand.
std::vector<std::size_t> targetPlaces(const std::vector<int>& order, const std::set<int>& targets) {
    // Scanning from the front keeps the places ascending, which the gap subtraction in the spread
    // test needs.
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (targets.count(order[i]) != 0) {
            places.push_back(i);
        }
    }
    return places;
}

// Cells already marked on the dealt card are left out, as no call is needed for them. With the
// centre marked, the diagonal 0, 6, 12, 18, 24 yields four numbers and not five.
std::set<int> patternNumbers(const OfflineSFSCardData& card, const std::vector<int>& cells) {
    std::set<int> numbers;
    for (int pos : cells) {
        if (!card.hasMarked(pos)) {
            numbers.insert(card.getValueAt(pos));
        }
    }
    return numbers;
}

TEST(OfflineSFSNumbersGenerator, AmateurCallsThePatternFirstWithoutTheFreeCentre) {
    OfflineSFSRandom random(41);
    for (int i = 0; i < 200; ++i) {
        Round r = deal(0, "1", 1, random);
        OfflineSFSNumbersGenerator::Setup setup{&r.meta, &r.cards, classicPatterns(), false, false, {}};
        const auto result = OfflineSFSNumbersGenerator().generate(setup, random);
        const std::set<int> targets = patternNumbers(r.cards[0], result.selectedPattern);
        // Only the first targets.size() calls are compared, and as sets, so the pattern's numbers
        // may come in whatever order but with no other number among them. A line through the
        // centre is checked over four calls, other lines over five.
        const std::set<int> first(result.order.begin(), result.order.begin() + static_cast<long>(targets.size()));
        EXPECT_EQ(first, targets);
        const bool throughCentre = std::count(result.selectedPattern.begin(), result.selectedPattern.end(), 12) > 0;
        if (throughCentre) {
            EXPECT_EQ(targets.count(r.cards[0].getValueAt(12)), 0u);
        }
    }
}

// Difficulty 1 must leave 1 to 3 other numbers between neighbouring targets and difficulty 2 must
// leave 2 to 4, with the first target opening the round in both.
TEST(OfflineSFSNumbersGenerator, ModerateAndExpertSpreadTheTargets) {
    struct Case {
        int difficulty, minGap, maxGap;
    };
    for (const Case c : {Case{1, 1, 3}, Case{2, 2, 4}}) {
        OfflineSFSRandom random(51 + c.difficulty);
        std::set<int> gaps;
        for (int i = 0; i < 300; ++i) {
            Round r = deal(c.difficulty, "1", 1, random);
            // Both draws of an expert round then aim at the same cells.
            const std::vector<int> cells{0, 6, 18, 24, 4, 20};
            OfflineSFSNumbersGenerator::Setup setup{&r.meta, &r.cards, {cells, cells}, false, false, {}};
            const auto result = OfflineSFSNumbersGenerator().generate(setup, random);
            const auto places = targetPlaces(result.order, patternNumbers(r.cards[0], cells));
            ASSERT_EQ(places.size(), 6u);
            EXPECT_EQ(places[0], 0u);
            for (std::size_t k = 1; k < places.size(); ++k) {
                // Counts the numbers strictly between two targets: places 0 and 3 give 3 - 0 - 1 =
                // 2.
                const auto gap = static_cast<int>(places[k] - places[k - 1] - 1);
                EXPECT_GE(gap, c.minGap);
                EXPECT_LE(gap, c.maxGap);
                gaps.insert(gap);
            }
        }
        // Both ranges hold three values, and each value has to turn up among the 1500 gaps
        // measured. A generator stuck on one spacing would pass the range checks but fail here.
        EXPECT_EQ(static_cast<int>(gaps.size()), 3) << c.difficulty;
    }
}

TEST(OfflineSFSNumbersGenerator, PatternChoiceStaysWithinTheFirstTwelve) {
    OfflineSFSRandom random(61);
    const auto patterns = classicPatterns();
    std::set<std::vector<int>> chosen;
    for (int i = 0; i < 2000; ++i) {
        Round r = deal(1, "1", 2, random);
        OfflineSFSNumbersGenerator::Setup setup{&r.meta, &r.cards, patterns, false, false, {}};
        chosen.insert(OfflineSFSNumbersGenerator().generate(setup, random).selectedPattern);
    }
    // The set drops repeats, so a size of twelve with the last two absent means that each of the
    // twelve lines was chosen at least once in 2000 rounds.
    EXPECT_EQ(chosen.size(), 12u);
    EXPECT_EQ(chosen.count(patterns[12]), 0u);
    EXPECT_EQ(chosen.count(patterns[13]), 0u);
}

TEST(OfflineSFSNumbersGenerator, NewPlayerAimsAtTheSixthPatternOrTheLastThereIs) {
    OfflineSFSRandom random(71);
    Round r = deal(1, "1", 1, random, "0");
    const auto patterns = classicPatterns();
    // The first of the two flags is true only in this test and turns the random choice into a
    // fixed one: index 5, or the last index when the list is shorter.
    OfflineSFSNumbersGenerator::Setup setup{&r.meta, &r.cards, patterns, true, false, {}};
    EXPECT_EQ(OfflineSFSNumbersGenerator().generate(setup, random).selectedPattern, patterns[5]);
    // Shrinks the setup's own copy. The local patterns keeps all fourteen, so patterns[2] is still
    // valid to compare with.
    setup.patterns.resize(3);
    const auto result = OfflineSFSNumbersGenerator().generate(setup, random);
    EXPECT_EQ(result.selectedPattern, patterns[2]);
    EXPECT_TRUE(isPermutation(result.order, 75));
}

TEST(OfflineSFSNumbersGenerator, RendezvousOrderCallsFourOfEachCharacterGroupEarly) {
    OfflineSFSRandom random(81);
    // These are positions on the card, not numbers. The card is shuffled in each pass, so a
    // number's group depends on where it lands.
    const std::set<int> groupA{0, 2, 5, 7, 8, 10, 13, 15, 16, 18};
    for (int i = 0; i < 500; ++i) {
        std::vector<int> card = OfflineSFSNumbersGenerator::fixedRendezvousNumbers();
        random.shuffle(card);
        const auto order = OfflineSFSNumbersGenerator::rendezvousOrder(card, random);
        ASSERT_EQ(order.size(), 29u);
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 29u);
        int inA = 0, inB = 0;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const auto at = std::find(card.begin(), card.end(), order[k]);
            if (at == card.end()) {
                continue;
            }
            // Places 24 to 28 may hold only numbers that are not on the card. With four hits in
            // each group, 8 of the 29 calls are on the card and 21 are not.
            EXPECT_LT(k, 24u);
            (groupA.count(static_cast<int>(at - card.begin())) != 0 ? inA : inB) += 1;
        }
        EXPECT_EQ(inA, 4);
        EXPECT_EQ(inB, 4);
    }
}

}  // namespace
}  // namespace bingo

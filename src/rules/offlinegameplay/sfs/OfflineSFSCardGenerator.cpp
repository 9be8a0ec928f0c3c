/*
 * Deals the cards of a local round. getCards builds them one at a time, and each draws its numbers
 * from a copy of column pools that are made once and then kept, so cards of one generator can
 * share numbers. Fixed numbers replace the drawn ones for a new player and for one chosen card in
 * room "11". Boosters are placed last and recorded in the saved state, if there is one, which
 * getCards flushes after the final card.
 */
#include "rules/offlinegameplay/sfs/OfflineSFSCardGenerator.h"

#include <cmath>

#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/offlinegameplay/sfs/OfflineGameMetaVO.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"
#include "rules/offlinegameplay/sfs/OfflineSFSSavedDataState.h"

namespace bingo {

namespace {

int roundHalfUp(double x) {
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
    return static_cast<int>(std::floor(x + 0.5));
}

}  // namespace

// Laid out column by column for five rows, so entry 12 (the number 42) lands in column 2, row 2.
// Each run of five stays within its column's range of 15 numbers.
const std::vector<int>& OfflineSFSCardGenerator::newPlayerNumbers() {
    static const std::vector<int> numbers{10, 6,  4,  8,  13, 28, 26, 20, 24, 25, 37, 39, 42,
                                          33, 41, 53, 52, 59, 56, 47, 68, 63, 73, 65, 66};
    return numbers;
}

const std::vector<std::vector<int>>& OfflineSFSCardGenerator::rendezvousGroups() {
    static const std::vector<std::vector<int>> groups{
        {4, 8, 13, 9}, {28, 23, 29, 27}, {38, 34, 35, 33}, {55, 59, 53, 50}, {72, 71, 61, 67}};
    return groups;
}

std::vector<OfflineSFSCardData> OfflineSFSCardGenerator::getCards(int count, const OfflineGameMetaVO& meta,
                                                                  const Setup& setup, OfflineSFSRandom& random) {
    if (setup.roomXmlId == "11") {
        // The chosen card is stored counting from 1, and generateCardData subtracts 1 before
        // comparing it with the card index. A single card is always the chosen one.
        _dummyRendezovousCard = count > 1 ? static_cast<int>(random.index(static_cast<std::size_t>(count))) + 1 : 1;
    }
    std::vector<OfflineSFSCardData> cards;
    for (int i = 0; i < count; ++i) {
        cards.push_back(generateCardData(i, meta, setup, random));
    }
    if (setup.stateCache != nullptr) {
        setup.stateCache->flush();
    }
    return cards;
}

std::vector<std::vector<int>> OfflineSFSCardGenerator::getSourceNumbersPool(const OfflineGameMetaVO& meta,
                                                                            OfflineSFSRandom& random) {
    // The pools are made on the first call only; later cards get the same ones, even if the meta
    // passed in has changed.
    if (_poolsMade) {
        return _sourceNumbers;
    }
    const int s = meta.sourceNumbersPerCol();
    int poolSize = s;
    if (meta.difficultyMode() == OfflineGameMetaVO::DIFFICULTY_AMEATURE) {
        // At this difficulty about half the rounds use a reduced pool: five rows give 11 numbers
        // per column instead of the default 15. Cards drawn from fewer numbers overlap more.
        poolSize = roundHalfUp(meta.numRows() * 2.2);
        if (random.next() < 0.5) {
            poolSize = s;
        }
    }
    _sourceNumbers.clear();
    for (int c = 0; c < meta.numCols(); ++c) {
        std::vector<int> column;
        // Column c covers c * s + 1 to c * s + s, so with s = 15 column 1 holds 16 to 30.
        for (int n = c * s + 1; n <= c * s + s; ++n) {
            column.push_back(n);
        }
        if (poolSize >= s) {
            _sourceNumbers.push_back(column);
            continue;
        }
        std::vector<int> pool;
        for (int k = 0; k < poolSize && !column.empty(); ++k) {
            pool.push_back(random.takeAt(column));
        }
        _sourceNumbers.push_back(pool);
    }
    _poolsMade = true;
    return _sourceNumbers;
}

OfflineSFSCardData OfflineSFSCardGenerator::generateCardData(int cardIndex, const OfflineGameMetaVO& meta,
                                                             const Setup& setup, OfflineSFSRandom& random) {
    OfflineSFSCardData card;
    const int cols = meta.numCols();
    const int rows = meta.numRows();
    card.init(cardIndex, cols, rows);
    // This is a copy: drawing removes numbers from it, which prevents repeats within the card
    // while the kept pools stay full for the next one.
    std::vector<std::vector<int>> pools = getSourceNumbersPool(meta, random);

    // The groups fill a card of one column per group and one row per number; laid on a card of
    // another shape (the game server deals its own rooms of that id with five rows) they would
    // leave numbers out of their columns and twice on the card.
    const auto& groups = rendezvousGroups();
    const bool rendezvous = _dummyRendezovousCard - 1 == cardIndex && cols == static_cast<int>(groups.size()) &&
                            rows == static_cast<int>(groups.front().size());
    if (rendezvous) {
        _dummyrendezvousCardData.clear();
        // Each group is copied so that it can be shuffled. Its numbers stay in their own column
        // and only their rows change.
        for (std::vector<int> group : rendezvousGroups()) {
            random.shuffle(group);
            _dummyrendezvousCardData.insert(_dummyrendezvousCardData.end(), group.begin(), group.end());
        }
    }

    for (int col = 0; col < cols; ++col) {
        for (int row = 0; row < rows; ++row) {
            auto& pool = pools[static_cast<std::size_t>(col)];
            // The draw is made even where a fixed number replaces it below, so fixed cards use up
            // random numbers as well. A pool that has run out gives 0.
            int value = pool.empty() ? 0 : random.takeAt(pool);
            const auto fixedIndex = static_cast<std::size_t>(col * rows + row);
            if (setup.newPlayer && fixedIndex < newPlayerNumbers().size()) {
                value = newPlayerNumbers()[fixedIndex];
            }
            // This comes after the new player's numbers and so wins where both apply.
            if (rendezvous && fixedIndex < _dummyrendezvousCardData.size()) {
                value = _dummyrendezvousCardData[fixedIndex];
            }
            card.cells()[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = value;
        }
    }

    assignCardItemId(card, setup, random);

    // Integer division splits the card into two stretches for the chest and the coins. On 20 cells
    // m is 8, so the chest falls on 0 to 8 and the coins on 10 to 18, and the two cannot meet. A
    // new player gets the fixed positions 4 and 2.
    const int m = cols * rows / 2 - 2;
    const int chestPos = setup.newPlayer ? 4 : roundHalfUp(random.next() * m);
    card.pushBooster(OfflineSFSBoosterPlacement::TYPE_INITIAL_FREE, PowerupTypes::BSTR_CHEST, chestPos);
    const int coinsPos = setup.newPlayer ? 2 : m + 2 + roundHalfUp(random.next() * m);
    card.pushBooster(OfflineSFSBoosterPlacement::TYPE_INITIAL_FREE, PowerupTypes::BSTR_COINS, coinsPos);
    if (setup.roomXmlId == "1") {
        // With five rows, position 12 is column 2, row 2.
        card.pushBooster(OfflineSFSBoosterPlacement::TYPE_USE_IN_GAME, PowerupTypes::BSTR_FCLL1, 12);
    }
    if (setup.stateCache != nullptr) {
        // Every booster the card is dealt with, the centre free cell included, so that a resumed
        // card is the card that was dealt.
        for (const OfflineSFSBoosterPlacement& b : card.boosters()) {
            setup.stateCache->pushBoosterPos(cardIndex, b.type, b.id, b.pos);
        }
    }
    return card;
}

OfflineSFSCardData& OfflineSFSCardGenerator::assignCardItemId(OfflineSFSCardData& card, const Setup& setup,
                                                              OfflineSFSRandom& random) {
    if (setup.roomXmlId == "16") {
        // Rounding up spreads the draw over 1 to 5: 0.41 gives 2.05 and so 3. Cards of other rooms
        // keep the item id 0.
        const int id = static_cast<int>(std::ceil(5.0 * random.next()));
        // ceil of 5r is 0 only for r = 0; the item ids run from 1.
        card.setItemId(id < 1 ? 1 : id);
    }
    return card;
}

}  // namespace bingo

/*
 * Keeps the state of one card in a local round and converts it to and from its wire record. init
 * has to run first, because it sizes the grids that every later position lookup indexes, and
 * initFromCache relies on those dimensions too. Boosters and marks are then appended to lists that
 * run in parallel, and the free-cell and pattern checks read them back.
 */
#include "rules/offlinegameplay/sfs/OfflineSFSCardData.h"

#include <algorithm>

#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/offlinegameplay/sfs/OfflineSFSSavedDataState.h"
#include "rules/offlinegameplay/sfs/OfflineSFSUtils.h"

namespace bingo {

namespace {

std::vector<std::vector<int>> grid(int cols, int rows) {
    // Negative sizes are clamped to 0, since converted to size_t they would ask for enormous
    // vectors.
    return std::vector<std::vector<int>>(static_cast<std::size_t>(std::max(cols, 0)),
                                         std::vector<int>(static_cast<std::size_t>(std::max(rows, 0)), 0));
}

// Writes whole columns one after another, the order in which positions run: with five rows, column
// 2, row 1 becomes entry 11.
platform::Value flatten(const std::vector<std::vector<int>>& cells) {
    platform::Value out = platform::Value::array();
    for (const auto& column : cells) {
        for (int v : column) {
            out.push(v);
        }
    }
    return out;
}

bool contains(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

// Assigning a fresh card first drops the marks, boosters and totals of any earlier use.
void OfflineSFSCardData::init(int index, int numCols, int numRows) {
    *this = OfflineSFSCardData();
    _index = index;
    _numCols = numCols;
    _numRows = numRows;
    _cells = grid(numCols, numRows);
    _cellOtherValues1 = grid(numCols, numRows);
    _cellOtherValues2 = grid(numCols, numRows);
}

void OfflineSFSCardData::pushBooster(int type, int boosterId, int pos, platform::Value extraData) {
    _boostersPos.push_back(pos);
    _boosters.push_back({type, boosterId, pos});
    // Anything but an object becomes an empty object, so that this list keeps one entry per
    // booster and its indexes match _boosters.
    _boostersExtraData.push_back(extraData.isObject() ? extraData : platform::Value::object());
}

std::vector<int> OfflineSFSCardData::getFreePositionsForBooster(int, const std::vector<int>& calledNumbers) const {
    std::vector<int> free;
    for (int pos = 0; pos < _numCols * _numRows; ++pos) {
        // A whole-card booster has position -1 and therefore blocks no cell here.
        if (!contains(calledNumbers, getValueAt(pos)) && !contains(_markedSeq, pos) && !contains(_boostersPos, pos)) {
            free.push_back(pos);
        }
    }
    return free;
}

int OfflineSFSCardData::getValueAt(int pos) const {
    if (!isOnCard(pos)) {
        return 0;
    }
    const auto [col, row] = OfflineSFSUtils::getIndices(pos, _numRows);
    return _cells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

// The number is stored beside the position, as 0 when the position is off the card. Marks are not
// checked for duplicates, so marking a cell twice adds two entries.
void OfflineSFSCardData::pushMarkedPos(int pos, OfflineSFSSavedDataState* stateCache) {
    _markedSeq.push_back(pos);
    _markedValues.push_back(getValueAt(pos));
    if (stateCache != nullptr) {
        stateCache->pushMarkedSeq(_index, pos);
        stateCache->flush();
    }
}

bool OfflineSFSCardData::hasMarked(int pos) const {
    if (contains(_markedSeq, pos)) {
        return true;
    }
    // Several boosters can share a position, so the search goes on until a free cell is found
    // there.
    return std::any_of(_boosters.begin(), _boosters.end(), [pos](const OfflineSFSBoosterPlacement& b) {
        return b.pos == pos && PowerupTypes::isFreeCell(b.id);
    });
}

bool OfflineSFSCardData::hasMarkedPattern(const std::vector<int>& cells) const {
    // An empty list of cells counts as marked, because all_of is true for an empty range.
    return std::all_of(cells.begin(), cells.end(), [this](int pos) { return hasMarked(pos); });
}

void OfflineSFSCardData::pushBingoPattern(const OfflineSFSPattern& pattern) {
    _bingoPatterns.push_back(pattern);
    _collectionItems.push_back(pattern.collectionId);
}

void OfflineSFSCardData::initFromCache(const platform::Value& record) {
    const std::vector<int> numbers = OfflineSFSUtils::arrToIntVec(record.get("card_nums"));
    // Numbers beyond the card's size are ignored, and a short list leaves the remaining cells as
    // they were.
    for (std::size_t i = 0; i < numbers.size() && static_cast<int>(i) < _numCols * _numRows; ++i) {
        const auto [col, row] = OfflineSFSUtils::getIndices(static_cast<int>(i), _numRows);
        _cells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = numbers[i];
    }
    const platform::Value boosters = record.get("all_booster");
    if (boosters.isArray()) {
        for (const platform::Value& b : boosters.elements()) {
            // Extra data is not read back, so a restored booster carries an empty object.
            pushBooster(b.get("type").toInt(), b.get("id").toInt(), b.get("pos").toInt());
        }
    }
    // Marks come after the numbers, because getValueAt looks up each mark's value in the cells
    // filled above.
    for (int pos : OfflineSFSUtils::arrToIntVec(record.get("mark_seques"))) {
        _markedSeq.push_back(pos);
        _markedValues.push_back(getValueAt(pos));
    }
    _isActive = record.get("active").toInt() != 0;
}

// The collected totals, collection items and bingo patterns are not written. initFromCache reads
// back even less: the numbers, boosters, marks and active flag.
platform::Value OfflineSFSCardData::getObject() const {
    platform::Value o = platform::Value::object();
    o.set("id", _index);
    o.set("all_booster", OfflineSFSUtils::cardBoostersToArray(_boosters, _boostersExtraData));
    o.set("card_nums", flatten(_cells));
    o.set("bhid_set1", flatten(_cellOtherValues1));
    o.set("bhid_set2", flatten(_cellOtherValues2));
    o.set("bingo_cnt", _bingoCount);
    o.set("badbingo_cnt", _badBingoCount);
    o.set("lst_col_itm", _lastColItem);
    o.set("mark_wild", OfflineSFSUtils::intVecToArr(_markWild));
    o.set("mark_patrns", OfflineSFSUtils::intVecToArr(_markedPatterns));
    o.set("item_id", _itemId);
    o.set("rank", _rank);
    o.set("active_crd_bst", _activeCardBooster);
    o.set("mark_values", OfflineSFSUtils::intVecToArr(_markedValues));
    o.set("mark_seques", OfflineSFSUtils::intVecToArr(_markedSeq));
    o.set("active", _isActive ? 1 : 0);
    return o;
}

}  // namespace bingo

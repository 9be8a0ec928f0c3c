#pragma once

#include <string>
#include <vector>

#include "platform/value/Value.h"
#include "rules/offlinegameplay/sfs/OfflineSFSBoosterPlacement.h"
#include "rules/offlinegameplay/sfs/OfflineSFSPattern.h"

namespace bingo {

class OfflineSFSSavedDataState;

// One card of a local round: its numbers, the boosters on its cells, its marks, its bingos and
// what it collected for the round summary. Positions run column by column: col * rows + row.
class OfflineSFSCardData {
public:
    void init(int index, int numCols, int numRows);

    void pushBooster(int type, int boosterId, int pos, platform::Value extraData = {});
    // Cells whose number is not called, which are not marked and carry no booster, ascending.
    std::vector<int> getFreePositionsForBooster(int boosterId, const std::vector<int>& calledNumbers) const;
    // The number at pos, or 0 for a position off the card.
    int getValueAt(int pos) const;
    bool isOnCard(int pos) const { return pos >= 0 && pos < _numCols * _numRows; }

    // Appends the mark; with a saved state it is recorded there and flushed.
    void pushMarkedPos(int pos, OfflineSFSSavedDataState* stateCache);
    // Daubed, or holding a free-cell booster (any booster at the position counts, as the client
    // judges it).
    bool hasMarked(int pos) const;
    bool hasMarkedPattern(const std::vector<int>& cells) const;

    void pushBingoPattern(const OfflineSFSPattern& pattern);
    void pushCollectionItem(int item) { _collectionItems.push_back(item); }

    void addXP(int n) { _collectedXP += n; }
    void addChips(int n) { _collectedChips += n; }
    void addCoins(int n) { _collectedCoins += n; }
    void addChest(int n) { _collectedChest += n; }
    int collectedXP() const { return _collectedXP; }
    int collectedChips() const { return _collectedChips; }
    int collectedCoins() const { return _collectedCoins; }
    int collectedChest() const { return _collectedChest; }

    // Rebuilds a card of a saved round from its wire record.
    void initFromCache(const platform::Value& record);
    // The card's wire object, as the join-game message carries it.
    platform::Value getObject() const;

    int id() const { return _index; }
    int numCols() const { return _numCols; }
    int numRows() const { return _numRows; }
    std::vector<std::vector<int>>& cells() { return _cells; }
    const std::vector<std::vector<int>>& cells() const { return _cells; }
    const std::vector<OfflineSFSBoosterPlacement>& boosters() const { return _boosters; }
    const std::vector<int>& markedSeq() const { return _markedSeq; }
    const std::vector<int>& markedValues() const { return _markedValues; }
    const std::vector<OfflineSFSPattern>& bingoPatterns() const { return _bingoPatterns; }
    const std::vector<int>& collectionItems() const { return _collectionItems; }

    bool isActive() const { return _isActive; }
    void setIsActive(bool active) { _isActive = active; }
    int bingoCount() const { return _bingoCount; }
    void setBingoCount(int n) { _bingoCount = n; }
    int badBingoCount() const { return _badBingoCount; }
    void setBadBingoCount(int n) { _badBingoCount = n; }
    int rank() const { return _rank; }
    void setRank(int r) { _rank = r; }
    int itemId() const { return _itemId; }
    void setItemId(int id) { _itemId = id; }
    int activeCardBooster() const { return _activeCardBooster; }
    void setActiveCardBooster(int id) { _activeCardBooster = id; }

private:
    int _index = 0;
    int _numCols = 0;
    int _numRows = 0;
    std::string _lastColItem = "-1";
    std::vector<std::vector<int>> _cells;
    std::vector<std::vector<int>> _cellOtherValues1;
    std::vector<std::vector<int>> _cellOtherValues2;
    std::vector<OfflineSFSBoosterPlacement> _boosters;
    std::vector<platform::Value> _boostersExtraData;
    std::vector<int> _boostersPos;
    std::vector<int> _markWild;
    std::vector<int> _markedPatterns;
    bool _isActive = true;
    int _bingoCount = 0;
    int _badBingoCount = 0;
    int _itemId = 0;
    int _rank = -1;
    int _activeCardBooster = -1;
    std::vector<int> _markedValues;
    std::vector<int> _markedSeq;
    int _collectedXP = 0;
    int _collectedChips = 0;
    int _collectedCoins = 0;
    int _collectedChest = 0;
    std::vector<int> _collectionItems;
    std::vector<OfflineSFSPattern> _bingoPatterns;
};

}  // namespace bingo

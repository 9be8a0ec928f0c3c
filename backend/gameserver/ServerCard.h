#pragma once

#include "platform/value/Value.h"

#include <vector>

namespace backend {

// The server's own record of one dealt card: its numbers, the marks it accepted and the boosters on
// it. Claims are judged from these marks, never from what the client reports.
class ServerCard {
public:
    struct Booster {
        int type;
        int id;
        int pos;
    };

    ServerCard(int id, std::vector<int> numbers);

    int id() const { return _id; }
    int cellCount() const { return static_cast<int>(_numbers.size()); }
    bool validPos(int pos) const { return pos >= 0 && pos < cellCount(); }
    int numberAt(int pos) const { return _numbers[pos]; }
    bool isMarked(int pos) const { return _marked[pos]; }
    const std::vector<bool>& marks() const { return _marked; }
    int markCount() const { return static_cast<int>(_markSeq.size()); }
    // Marks a cell once; false when it was already marked.
    bool mark(int pos);
    // Positions neither marked nor holding a booster.
    std::vector<int> freePositions() const;

    void addBooster(int type, int id, int pos) { _boosters.push_back({type, id, pos}); }
    bool hasBoosterAt(int id, int pos) const;

    bool active() const { return _active; }
    bool wildActive() const { return _wildActive; }
    void setWildActive(bool active) { _wildActive = active; }
    int bingoCount() const { return _bingoCount; }
    int badBingoCount() const { return _badBingoCount; }
    int rank() const { return _rank; }
    void winBingo(int rank);
    void loseBingo() { ++_badBingoCount; }

    // The card object of "rae19".
    platform::Value toWire() const;

private:
    int _id;
    std::vector<int> _numbers;
    std::vector<bool> _marked;
    std::vector<int> _markSeq;
    std::vector<Booster> _boosters;
    bool _active = true;
    bool _wildActive = false;
    int _bingoCount = 0;
    int _badBingoCount = 0;
    int _rank = -1;
};

}

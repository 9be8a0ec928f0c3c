#pragma once

#include <string>

namespace bingo {

// One cell of a path-search grid: its place, its weight and what the last search that reached
// it left on it (costs, the node it came from, the direction of the step that leaves it).
class SplRoomGenAStarNode {
public:
    SplRoomGenAStarNode(int x, int y, int weight) : _x(x), _y(y), _weight(weight) {}

    int x() const { return _x; }
    int y() const { return _y; }
    int nodeWeight() const { return _weight; }
    void setNodeWeight(int weight) { _weight = weight; }
    int maxCost() const { return _weight; }
    int costFromStart() const { return _costFromStart; }
    void setCostFromStart(int cost) { _costFromStart = cost; }
    int costEstimateToEnd() const { return _costEstimateToEnd; }
    void setCostEstimateToEnd(int cost) { _costEstimateToEnd = cost; }
    int costTotal() const { return _costFromStart + _costEstimateToEnd; }
    const SplRoomGenAStarNode* parent() const { return _parent; }
    void setParent(const SplRoomGenAStarNode* parent) { _parent = parent; }
    unsigned direction() const { return _direction; }
    void setDirection(unsigned direction) { _direction = direction; }

    // "[Node (x, y) - Dir - weight]", for log lines.
    std::string toString() const;

private:
    int _x;
    int _y;
    int _weight;
    int _costFromStart = 0;
    int _costEstimateToEnd = 0;
    const SplRoomGenAStarNode* _parent = nullptr;
    unsigned _direction = 0;
};

}  // namespace bingo

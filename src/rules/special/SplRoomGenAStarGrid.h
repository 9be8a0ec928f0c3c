#pragma once

#include <vector>

#include "rules/special/SplRoomGenAStarNode.h"

namespace bingo {

// A fixed rectangle of path-search nodes, held column by column; every node starts at weight 100.
class SplRoomGenAStarGrid {
public:
    static constexpr int INITIAL_WEIGHT = 100;

    SplRoomGenAStarGrid(unsigned numCols, unsigned numRows);

    // The node of that cell; null outside the grid.
    SplRoomGenAStarNode* getNodeAt(int column, int row);
    const SplRoomGenAStarNode* getNodeAt(int column, int row) const;
    // Sets a cell's weight; a cell outside the grid is left alone.
    void setNodeWeight(int column, int row, int weight);

    unsigned numCols() const { return _numCols; }
    unsigned numRows() const { return _numRows; }
    const std::vector<std::vector<SplRoomGenAStarNode>>& nodes() const { return _nodes; }

private:
    unsigned _numCols;
    unsigned _numRows;
    std::vector<std::vector<SplRoomGenAStarNode>> _nodes;
};

}  // namespace bingo

/*
 * Builds all nodes once and hands out pointers into them; the vectors are not resized afterwards,
 * so the pointers a search keeps stay valid while the grid stays in place.
 */
#include "rules/special/SplRoomGenAStarGrid.h"

namespace bingo {

SplRoomGenAStarGrid::SplRoomGenAStarGrid(unsigned numCols, unsigned numRows) : _numCols(numCols), _numRows(numRows) {
    _nodes.resize(numCols);
    for (unsigned c = 0; c < numCols; ++c) {
        _nodes[c].reserve(numRows);
        for (unsigned r = 0; r < numRows; ++r)
            _nodes[c].emplace_back(static_cast<int>(c), static_cast<int>(r), INITIAL_WEIGHT);
    }
}

SplRoomGenAStarNode* SplRoomGenAStarGrid::getNodeAt(int column, int row) {
    // Negative values are refused before the casts to unsigned, so the comparisons with the grid's
    // size see only real coordinates.
    if (column < 0 || row < 0 || static_cast<unsigned>(column) >= _numCols || static_cast<unsigned>(row) >= _numRows)
        return nullptr;
    return &_nodes[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

const SplRoomGenAStarNode* SplRoomGenAStarGrid::getNodeAt(int column, int row) const {
    return const_cast<SplRoomGenAStarGrid*>(this)->getNodeAt(column, row);
}

void SplRoomGenAStarGrid::setNodeWeight(int column, int row, int weight) {
    if (auto* node = getNodeAt(column, row)) node->setNodeWeight(weight);
}

}  // namespace bingo

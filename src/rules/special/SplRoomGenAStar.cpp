/*
 * Finds a route by repeatedly expanding the open node with the lowest total cost until the end is
 * reached, then follows parent links back to build it. getPath sets the end points, costs and
 * lists that search, heuristic, passable and buildPath share, so they depend on it running first.
 * Costs, parents and directions live on the grid's own nodes and are not cleared between searches;
 * a node on neither list is overwritten when first reached.
 */
#include "rules/special/SplRoomGenAStar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace bingo {

// Indexed by the DIR_ constants, so the order must match them.
const std::array<std::string, 5> SplRoomGenAStar::DIR_NAMES = {"Left", "Right", "Down", "Up", " THE_END"};

SplRoomGenAStar::SplRoomGenAStar(unsigned numCols, unsigned numRows) : _grid(numCols, numRows) {}

std::optional<SplRoomGenAStar::Path> SplRoomGenAStar::getPath(GridPoint start, GridPoint end, unsigned weightLimit,
                                                              bool skipDiagonal) {
    _start = _grid.getNodeAt(start.x, start.y);
    _end = _grid.getNodeAt(end.x, end.y);
    if (!_start || !_end) return std::nullopt;
    _diagonalCost = skipDiagonal ? COST_DIAGONAL_SKIP : COST_DIAGONAL;
    _weightLimit = weightLimit;
    _open.clear();
    _closed.clear();
    if (!search()) return Path{};
    return buildPath();
}

bool SplRoomGenAStar::passable(int column, int row) const {
    const auto* node = _grid.getNodeAt(column, row);
    // Weights only open or close a cell and never add to the route's cost. Comparing as long long
    // keeps a negative weight from turning into a huge unsigned number.
    return node && static_cast<long long>(node->nodeWeight()) <= static_cast<long long>(_weightLimit);
}

double SplRoomGenAStar::heuristic(const SplRoomGenAStarNode& node) const {
    const double dx = std::abs(node.x() - _end->x());
    const double dy = std::abs(node.y() - _end->y());
    switch (_heuristicMethod) {
        case HEURISTIC_EUCLIDIAN:
            return std::sqrt(dx * dx + dy * dy);
        case HEURISTIC_MANHATTAN:
            return dx + dy;
        default: {
            const double diagonal = std::min(dx, dy);
            // With the diagonal cost at 777, offsets of 3 and 1 give 777 + 2 = 779 although four
            // straight steps may do, so the estimate can exceed the real cost.
            return _diagonalCost * diagonal + (dx + dy - 2 * diagonal);
        }
    }
}

bool SplRoomGenAStar::search() {
    const int lastCol = static_cast<int>(_grid.numCols()) - 1;
    const int lastRow = static_cast<int>(_grid.numRows()) - 1;
    auto* current = _start;
    while (current != _end) {
        const int cx = current->x(), cy = current->y();
        for (int x = std::max(0, cx - 1); x <= std::min(lastCol, cx + 1); ++x) {
            for (int y = std::max(0, cy - 1); y <= std::min(lastRow, cy + 1); ++y) {
                auto* candidate = _grid.getNodeAt(x, y);
                if (candidate == current) continue;
                // The candidate and both cells beside the step: a diagonal never cuts a closed corner.
                if (!passable(x, y) || !passable(x, cy) || !passable(cx, y)) continue;
                const double step = (x != cx && y != cy) ? _diagonalCost : COST_LINEAR;
                const double g = current->costFromStart() + step;
                const double h = heuristic(*candidate);
                const double f = g + h;
                const bool known = std::find(_open.begin(), _open.end(), candidate) != _open.end() ||
                                   std::find(_closed.begin(), _closed.end(), candidate) != _closed.end();
                if (known && candidate->costTotal() <= f) continue;
                // Costs are stored cut to whole numbers: a diagonal step of 1.414 from cost 0 is
                // kept as 1, while the comparison above uses the uncut sum. A closed node that is
                // improved gets a new parent but does not go back on the open list.
                candidate->setCostEstimateToEnd(static_cast<int>(h));
                candidate->setCostFromStart(static_cast<int>(g));
                candidate->setParent(current);
                if (!known) _open.push_back(candidate);
            }
        }
        _closed.push_back(current);
        if (_open.empty()) return false;
        // A stable sort leaves equal totals in their earlier order, so ties are settled by when a
        // node was found.
        std::stable_sort(_open.begin(), _open.end(),
                         [](const auto* a, const auto* b) { return a->costTotal() < b->costTotal(); });
        current = _open.front();
        _open.erase(_open.begin());
    }
    return true;
}

SplRoomGenAStar::Path SplRoomGenAStar::buildPath() {
    std::vector<SplRoomGenAStarNode*> chain{_end};
    auto* node = _end;
    // Parent links only lead back towards the start; the bound guards against a stale loop.
    const std::size_t bound = static_cast<std::size_t>(_grid.numCols()) * _grid.numRows();
    while (node != _start && chain.size() <= bound) {
        auto* parent = _grid.getNodeAt(node->parent()->x(), node->parent()->y());
        unsigned dir = DIR_UP;
        // Columns are compared first, so a diagonal step is recorded as Left or Right.
        if (node->x() == parent->x() + 1)
            dir = DIR_RIGHT;
        else if (node->x() == parent->x() - 1)
            dir = DIR_LEFT;
        else if (node->y() == parent->y() + 1)
            dir = DIR_DOWN;
        parent->setDirection(dir);
        if (node == _end) node->setDirection(DIR_PATH_END);
        node = parent;
        chain.push_back(node);
    }
    if (node != _start) return {};
    Path path;
    path.reserve(chain.size());
    // The chain runs from end to start, hence the reversed copy.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        path.push_back(**it);
    return path;
}

std::vector<int> SplRoomGenAStar::cellIds(const Path& path, unsigned numRows) {
    std::vector<int> ids;
    ids.reserve(path.size());
    for (const auto& node : path)
        ids.push_back(node.x() * static_cast<int>(numRows) + node.y());
    return ids;
}

}  // namespace bingo

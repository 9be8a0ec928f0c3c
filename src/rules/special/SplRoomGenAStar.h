#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/special/SplRoomGenAStarGrid.h"

namespace bingo {

// A small A* search over a weighted grid, shared by the walker cards, the miner's collection and
// the game server that checks a claimed route. Diagonal steps cost 777 by default, so routes go
// along sides; a diagonal never cuts a closed corner. Routes are the ones this search finds,
// which are not always the shortest.
class SplRoomGenAStar {
public:
    struct GridPoint {
        int x = 0;
        int y = 0;
        bool operator==(const GridPoint&) const = default;
    };
    // A route: copies of the grid's nodes in walking order, each carrying the direction of the
    // step that leaves it (the last DIR_PATH_END). Copies, so a later search cannot change it.
    using Path = std::vector<SplRoomGenAStarNode>;

    static constexpr int COST_LINEAR = 1;
    static constexpr double COST_DIAGONAL = 1.4142135623730951;
    static constexpr int COST_DIAGONAL_SKIP = 777;
    static constexpr unsigned HEURISTIC_DIAGONAL = 0;
    static constexpr unsigned HEURISTIC_EUCLIDIAN = 1;
    static constexpr unsigned HEURISTIC_MANHATTAN = 2;
    static constexpr unsigned DIR_LEFT = 0;
    static constexpr unsigned DIR_RIGHT = 1;
    static constexpr unsigned DIR_DOWN = 2;
    static constexpr unsigned DIR_UP = 3;
    static constexpr unsigned DIR_PATH_END = 4;
    static const std::array<std::string, 5> DIR_NAMES;
    static constexpr unsigned DEFAULT_WEIGHT_LIMIT = 2;

    SplRoomGenAStar(unsigned numCols, unsigned numRows);

    // None when start or end lies outside the grid; an empty route when none exists; otherwise
    // the route from start to end, both included.
    std::optional<Path> getPath(GridPoint start, GridPoint end, unsigned weightLimit = DEFAULT_WEIGHT_LIMIT,
                                bool skipDiagonal = true);

    SplRoomGenAStarGrid& grid() { return _grid; }
    const SplRoomGenAStarGrid& grid() const { return _grid; }
    unsigned heuristicMethod() const { return _heuristicMethod; }
    void setHeuristicMethod(unsigned method) { _heuristicMethod = method > 2 ? 2 : method; }

    // The cell ids (column x rows + row) of a route, in order.
    static std::vector<int> cellIds(const Path& path, unsigned numRows);

private:
    bool search();
    double heuristic(const SplRoomGenAStarNode& node) const;
    bool passable(int column, int row) const;
    Path buildPath();

    SplRoomGenAStarGrid _grid;
    std::vector<SplRoomGenAStarNode*> _open;
    std::vector<SplRoomGenAStarNode*> _closed;
    SplRoomGenAStarNode* _start = nullptr;
    SplRoomGenAStarNode* _end = nullptr;
    unsigned _weightLimit = DEFAULT_WEIGHT_LIMIT;
    double _diagonalCost = COST_DIAGONAL_SKIP;
    unsigned _heuristicMethod = HEURISTIC_DIAGONAL;
};

}  // namespace bingo

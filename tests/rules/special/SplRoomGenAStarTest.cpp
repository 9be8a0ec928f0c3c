/*
 * Checks a grid path search in three ways: a table of exact routes, repeated searches on one
 * searcher, and random grids compared with an independent breadth-first search. A cell is open
 * when its weight is at most the limit given to getPath. A result has three forms: no value for a
 * point outside the grid, an empty path when no route exists, and otherwise the nodes from start
 * to end, each with the direction of the step that follows. Searches on one searcher share its
 * grid nodes, so the later tests check that old state does not leak into new answers or earlier
 * routes.
 */
#include "rules/special/SplRoomGenAStar.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace {

using bingo::SplRoomGenAStar;
using Point = SplRoomGenAStar::GridPoint;

struct Cell {
    int x, y, weight;
};

struct Case {
    const char* name;
    std::vector<Cell> weights;  // cells that differ from the base weight
    int baseWeight;
    Point start, end;
    // Highest weight that is still open: weight 2 passes a limit of 2, weight 3 does not.
    unsigned limit;
    bool none;                   // no result at all (outside the grid)
    std::vector<Point> route;    // expected nodes; empty = no route
    // Codes are 0 left, 1 right, 2 down, 3 up and 4 for the end of the route, with y growing
    // downwards. Each code belongs to the step leaving its node, and a diagonal step carries its
    // horizontal code, as in {1, 4} for (0, 0) to (1, 1).
    std::vector<unsigned> dirs;  // expected direction codes, when checked
};

SplRoomGenAStar gridOf(const Case& c) {
    SplRoomGenAStar search(5, 5);
    // The base weight goes in first, because the single cells set afterwards must override it.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            search.grid().setNodeWeight(x, y, c.baseWeight);
    for (const auto& cell : c.weights)
        search.grid().setNodeWeight(cell.x, cell.y, cell.weight);
    return search;
}

TEST(SplRoomGenAStar, FindsTheRoutesOfTheCardTable) {
    // A diagonal step needs the target and both cells beside it open: with (1, 0) closed, (0, 0)
    // to (1, 1) has to go through (0, 1). A closed start can be left by a diagonal only, and a
    // start equal to the end gives one node even when closed. Since exact nodes are compared, a
    // change to the estimate or to the choice between equal routes can fail rows whose routes are
    // still valid.
    const std::vector<Case> cases = {
        {"start left of the grid", {}, 1, {-1, 0}, {4, 0}, 2, true, {}, {}},
        {"end below the grid", {}, 1, {0, 0}, {0, 5}, 2, true, {}, {}},
        {"end right of the grid", {}, 1, {0, 0}, {5, 0}, 2, true, {}, {}},
        {"start is the end, even when closed", {{2, 2, 100}}, 1, {2, 2}, {2, 2}, 2, false, {{2, 2}}, {}},
        {"closed end", {{4, 0, 100}}, 1, {0, 0}, {4, 0}, 2, false, {}, {}},
        {"open row", {}, 1, {0, 0}, {4, 0}, 2, false, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {1, 1, 1, 1, 4}},
        {"weight at the limit is open", {}, 2, {0, 0}, {2, 0}, 2, false, {{0, 0}, {1, 0}, {2, 0}}, {1, 1, 4}},
        {"weight zero is open", {}, 0, {0, 0}, {0, 2}, 2, false, {{0, 0}, {0, 1}, {0, 2}}, {2, 2, 4}},
        {"weight above the limit is closed", {}, 3, {0, 0}, {2, 0}, 2, false, {}, {}},
        {"closed start allows no straight step", {{0, 0, 100}, {1, 1, 100}}, 1, {0, 0}, {1, 0}, 2, false, {}, {}},
        // Out of a closed start only the diagonal is left: the target and both side cells are open.
        {"closed start still steps diagonally",
         {{0, 0, 100}, {2, 0, 100}, {2, 1, 100}, {2, 2, 100}, {0, 2, 100}, {1, 2, 100}},
         1,
         {0, 0},
         {1, 1},
         2,
         false,
         {{0, 0}, {1, 1}},
         {1, 4}},
        {"diagonal refused past a closed corner",
         {{1, 0, 100}, {0, 2, 100}, {1, 2, 100}, {2, 2, 100}, {2, 1, 100}, {2, 0, 100}},
         1,
         {0, 0},
         {1, 1},
         2,
         false,
         {{0, 0}, {0, 1}, {1, 1}},
         {2, 1, 4}},
        {"up and left", {}, 1, {2, 2}, {0, 0}, 2, false, {{2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}, {0, 0, 3, 3, 4}},
        {"the miner collection's limit",
         {{0, 0, 0}, {1, 0, 91}, {2, 0, 92}, {1, 1, 100}},
         100,
         {0, 0},
         {1, 0},
         91,
         false,
         {{0, 0}, {1, 0}},
         {1, 4}},
        // Not the shortest (seven nodes exist): the route of the diagonal estimate.
        {"documented detour",
         {{0, 0, 100}, {3, 1, 100}, {2, 2, 100}, {1, 4, 100}, {2, 4, 100}, {4, 4, 100}},
         1,
         {0, 3},
         {4, 1},
         2,
         false,
         {{0, 3}, {0, 2}, {0, 1}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {4, 0}, {4, 1}},
         {3, 3, 1, 1, 3, 1, 1, 2, 4}},
    };
    for (const auto& c : cases) {
        // A new searcher for each row keeps node costs and directions of one case out of the next.
        auto search = gridOf(c);
        const auto path = search.getPath(c.start, c.end, c.limit);
        ASSERT_EQ(path.has_value(), !c.none) << c.name;
        // Without a value there is no path to read, so the checks below must not run.
        if (c.none) continue;
        // ASSERT ends the test on a wrong length, which keeps the indexing below inside the path.
        ASSERT_EQ(path->size(), c.route.size()) << c.name;
        for (std::size_t i = 0; i < c.route.size(); ++i) {
            EXPECT_EQ((*path)[i].x(), c.route[i].x) << c.name << " node " << i;
            EXPECT_EQ((*path)[i].y(), c.route[i].y) << c.name << " node " << i;
            if (!c.dirs.empty()) {
                EXPECT_EQ((*path)[i].direction(), c.dirs[i]) << c.name << " node " << i;
            }
        }
    }
}

TEST(SplRoomGenAStar, RepeatedSearchesKeepEarlierRoutesAndStartDirection) {
    SplRoomGenAStar search(5, 5);
    for (int x = 0; x < 5; ++x)
        search.grid().setNodeWeight(x, 0, 1);
    // The second search runs back over the same cells, where (0, 0) becomes the end and (4, 0) the
    // start. The first route must still tell its own directions afterwards, so a returned path
    // cannot simply reflect the live grid nodes.
    const auto first = search.getPath({0, 0}, {4, 0});
    const auto second = search.getPath({4, 0}, {0, 0});
    ASSERT_EQ(first->size(), 5u);
    ASSERT_EQ(second->size(), 5u);
    EXPECT_EQ(first->front().direction(), SplRoomGenAStar::DIR_RIGHT);
    EXPECT_EQ(second->front().direction(), SplRoomGenAStar::DIR_LEFT);
    // A one-node route keeps the direction the node had.
    const auto alone = search.getPath({2, 0}, {2, 0});
    ASSERT_EQ(alone->size(), 1u);
    // Node (2, 0) was last crossed leftwards by the second search, and a route of one node does
    // not overwrite that with the end code.
    EXPECT_EQ(alone->front().direction(), SplRoomGenAStar::DIR_LEFT);
    // An id is x * 5 + y, so the row y = 0 gives 0, 5, 10, 15, 20.
    EXPECT_EQ(SplRoomGenAStar::cellIds(*first, 5), (std::vector<int>{0, 5, 10, 15, 20}));
    EXPECT_EQ(first->back().toString(), "[Node (4, 0) -  THE_END - 1]");

    search.setHeuristicMethod(7);
    // Asking for method 7 leaves the searcher on the Manhattan estimate.
    EXPECT_EQ(search.heuristicMethod(), SplRoomGenAStar::HEURISTIC_MANHATTAN);
}

// Reachability by plain breadth-first search over side steps (a diagonal step never helps: it
// needs both side cells open, and either gives a side route).
bool reachable(const SplRoomGenAStar& search, Point start, Point end, int cols, int rows, unsigned limit) {
    // The bounds come first, so short-circuiting keeps getNodeAt from being asked for a cell
    // outside the grid.
    auto open = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < cols && y < rows &&
               search.grid().getNodeAt(x, y)->nodeWeight() <= static_cast<int>(limit);
    };
    // Must come before the check of the end cell, because a start equal to the end counts as
    // reached even when closed.
    if (start == end) return true;
    if (!open(end.x, end.y)) return false;
    std::vector<bool> seen(static_cast<std::size_t>(cols * rows));
    std::deque<Point> queue{start};
    // Cells are numbered x * rows + y, which is unique as long as y stays below rows.
    seen[static_cast<std::size_t>(start.x * rows + start.y)] = true;
    while (!queue.empty()) {
        const Point p = queue.front();
        queue.pop_front();
        // Out of a closed cell (the start) only diagonals lead on.
        const bool fromOpen = open(p.x, p.y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                const Point q{p.x + dx, p.y + dy};
                // For a diagonal the last two checks are the cells beside the step. For a side
                // step one of them is q again and the other is p itself.
                if (!open(q.x, q.y) || !open(q.x, p.y) || !open(p.x, q.y)) continue;
                if (!fromOpen && (dx == 0 || dy == 0)) continue;
                const auto index = static_cast<std::size_t>(q.x * rows + q.y);
                if (seen[index]) continue;
                if (q == end) return true;
                // Marking a cell when it is queued, not when it is taken out, keeps it from
                // entering the queue twice.
                seen[index] = true;
                queue.push_back(q);
            }
    }
    return false;
}

TEST(SplRoomGenAStar, FindsARouteExactlyWhenOneExistsOnRandomGrids) {
    // A fixed seed repeats the same grids on each run, so the round and probe in a failure message
    // are enough to find the case again.
    std::mt19937 random(4242);
    for (int round = 0; round < 600; ++round) {
        // Sizes run from 2 to 8 and are drawn separately, so grids that are not square also expose
        // a swap of x and y.
        const int cols = 2 + static_cast<int>(random() % 7), rows = 2 + static_cast<int>(random() % 7);
        SplRoomGenAStar search(static_cast<unsigned>(cols), static_cast<unsigned>(rows));
        const unsigned limit = round % 3 == 0 ? 91 : 2;
        // The values sit on both sides of each limit: 2 and 3 around 2, 91 and 92 around 91. Three
        // of the eight are open at limit 2 and six at limit 91, which yields both blocked and
        // connected grids.
        const int weights[] = {0, 1, 2, 3, 90, 91, 92, 100};
        for (int x = 0; x < cols; ++x)
            for (int y = 0; y < rows; ++y)
                search.grid().setNodeWeight(x, y, weights[random() % 8]);
        // Several searches on the same searcher: stale node costs must not change the answer.
        for (int probe = 0; probe < 4; ++probe) {
            const Point start{static_cast<int>(random() % cols), static_cast<int>(random() % rows)};
            const Point end{static_cast<int>(random() % cols), static_cast<int>(random() % rows)};
            const auto path = search.getPath(start, end, limit);
            // Both points are drawn inside the grid, so a result without a value would be wrong
            // here; a blocked route is an empty path instead.
            ASSERT_TRUE(path.has_value());
            // The breadth-first search reads only the weights, so costs left by earlier probes
            // cannot influence the expected answer.
            const bool expect = reachable(search, start, end, cols, rows, limit);
            ASSERT_EQ(!path->empty(), expect) << "round " << round << " probe " << probe;
            // An empty path has no front or back to look at.
            if (path->empty()) continue;
            EXPECT_EQ(path->front().x(), start.x);
            EXPECT_EQ(path->back().y(), end.y);
            // Each step joins neighbours through open cells and carries its direction.
            for (std::size_t i = 1; i < path->size(); ++i) {
                const auto& a = (*path)[i - 1];
                const auto& b = (*path)[i];
                // A sum of 2 leaves room for a diagonal step, which changes x and y by one each.
                EXPECT_LE(std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()), 2);
                // Checked from the second node on, because the start itself may be closed.
                EXPECT_LE(b.nodeWeight(), static_cast<int>(limit));
                // x is compared before y, so a diagonal step counts as right or left, never as
                // down or up.
                const unsigned dir = b.x() > a.x()   ? SplRoomGenAStar::DIR_RIGHT
                                     : b.x() < a.x() ? SplRoomGenAStar::DIR_LEFT
                                     : b.y() > a.y() ? SplRoomGenAStar::DIR_DOWN
                                                     : SplRoomGenAStar::DIR_UP;
                EXPECT_EQ(a.direction(), dir);
            }
            // A route of one node keeps whatever direction an earlier probe left on it, so the end
            // code is expected on longer routes only.
            if (path->size() > 1) {
                EXPECT_EQ(path->back().direction(), SplRoomGenAStar::DIR_PATH_END);
            }
        }
    }
}

}  // namespace

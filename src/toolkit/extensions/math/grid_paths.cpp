/*
 * Searches a grid for a route between two cells, moving one cell along X or Z at a time. Both
 * searches note, for each cell they enter, the cell they came from, and ReconstructPath follows
 * those notes back once the goal comes up. AStar takes cells by cost so far plus Heuristic, BFS in
 * order of discovery. Neither asks whether the start itself is free, and a search that runs dry
 * gives an empty list.
 */
#include "toolkit/extensions/math/grid_paths.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <queue>
#include <set>
#include <stdexcept>

namespace lanehop::Pathfinding {
namespace {

// The order has no effect here: the open set sorts the neighbours itself.
constexpr XZPoint kAStarSteps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
// The order matters here: it is the order of queueing, so it picks among equally short routes.
constexpr XZPoint kBfsSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

/// Ordered best first.
struct OpenNode {
    // Compared in order of declaration: the lowest total first, then the lower cost so far, then
    // the position.
    int FScore, GScore;
    XZPoint Position;

    auto operator<=>(const OpenNode&) const = default;
};

bool IsInside(const Grid& grid, XZPoint cell) {
    // X is tested before it indexes the grid, and Z against that column's own length, so columns
    // may differ in length.
    return cell.X >= 0 && cell.X < std::ssize(grid) && cell.Z >= 0 && cell.Z < std::ssize(grid[cell.X]);
}

bool IsFree(const Grid& grid, XZPoint cell) { return IsInside(grid, cell) && grid[cell.X][cell.Z] == 0; }

std::vector<XZPoint> ReconstructPath(const std::map<XZPoint, XZPoint>& cameFrom, XZPoint start, XZPoint goal) {
    // When start and goal are the same, the loop does not run and the path is that one cell.
    std::vector<XZPoint> path{goal};
    while (path.back() != start) path.push_back(cameFrom.at(path.back()));
    std::ranges::reverse(path);
    return path;
}

}  // namespace

int Heuristic(XZPoint a, XZPoint b) { return std::abs(a.X - b.X) + std::abs(a.Z - b.Z); }

std::vector<XZPoint> AStar(const Grid& grid, XZPoint start, XZPoint goal) {
    std::set<OpenNode> open{{Heuristic(start, goal), 0, start}};
    std::map<XZPoint, int> bestCost{{start, 0}};
    std::map<XZPoint, XZPoint> cameFrom;
    std::set<XZPoint> closed;

    while (!open.empty()) {
        const XZPoint cell = open.extract(open.begin()).value().Position;
        if (cell == goal) return ReconstructPath(cameFrom, start, goal);
        closed.insert(cell);

        const int cost = bestCost[cell] + 1;
        for (const XZPoint step : kAStarSteps) {
            const XZPoint next{cell.X + step.X, cell.Z + step.Z};
            if (!IsFree(grid, next) || closed.contains(next)) continue;
            const auto [best, isNew] = bestCost.try_emplace(next, cost);
            if (!isNew && best->second <= cost) continue;
            if (isNew) open.insert({cost + Heuristic(next, goal), cost, next});
            best->second = cost;
            cameFrom[next] = cell;
        }
    }
    return {};
}

std::vector<XZPoint> BFS(const Grid& grid, XZPoint start, XZPoint goal) {
    if (!IsInside(grid, start)) throw std::out_of_range("the start lies outside the grid");
    // The start counts as visited from the outset, so it is not queued again.
    std::map<XZPoint, XZPoint> cameFrom{{start, start}};
    for (std::queue<XZPoint> queue({start}); !queue.empty(); queue.pop()) {
        const XZPoint cell = queue.front();
        if (cell == goal) return ReconstructPath(cameFrom, start, goal);
        for (const XZPoint step : kBfsSteps) {
            const XZPoint next{cell.X + step.X, cell.Z + step.Z};
            // Only the first arrival is recorded. Cells leave the queue in order of distance, so
            // that arrival is a shortest one.
            if (IsFree(grid, next) && cameFrom.try_emplace(next, cell).second) queue.push(next);
        }
    }
    return {};
}

}  // namespace lanehop::Pathfinding

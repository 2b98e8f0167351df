// Shortest paths over a grid of cells, in steps along the axes.
#pragma once

#include <compare>
#include <vector>

namespace lanehop::Pathfinding {

struct XZPoint {
    int X = 0;
    int Z = 0;

    auto operator<=>(const XZPoint&) const = default;
};

/// Indexed [X][Z]. A cell is free when it holds 0.
using Grid = std::vector<std::vector<int>>;

// Both give the cells from start to goal inclusive, or none when the goal cannot be reached. Among equally short paths
// they may choose differently.
std::vector<XZPoint> AStar(const Grid& grid, XZPoint start, XZPoint goal);
/// Throws std::out_of_range for a start outside the grid.
std::vector<XZPoint> BFS(const Grid& grid, XZPoint start, XZPoint goal);

/// The number of steps with nothing in the way.
int Heuristic(XZPoint a, XZPoint b);

}  // namespace lanehop::Pathfinding

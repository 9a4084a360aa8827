/*
 * Plans a walk over a grid of unit cells centred on whole x and z coordinates. FindRoute rounds
 * both ends to cells, searches outward from the start, then follows the predecessor links back
 * from the goal and keeps just the turning points. An empty result means the goal was not reached.
 */
#include "autoplay/routes.h"

#include <cmath>
#include <deque>
#include <map>

namespace autoplay {
namespace {

struct CellLess {
    bool operator()(const GridCell& a, const GridCell& b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

platform::Vector3 centreOf(GridCell c, float y) { return {static_cast<float>(c.x), y, static_cast<float>(c.y)}; }

}  // namespace

GridCell CellOf(platform::Vector3 point) {
    // A cell's y is the world z. In the default rounding mode halves go to the even number: 0.5
    // gives 0, 1.5 gives 2.
    return {static_cast<int>(std::nearbyint(point.x)), static_cast<int>(std::nearbyint(point.z))};
}

std::vector<platform::Vector3> FindRoute(platform::Vector3 from, platform::Vector3 to, const Walkable& walkable,
                                         int maxCells) {
    const GridCell start = CellOf(from);
    const GridCell goal = CellOf(to);
    if (start == goal) return {to};
    // The two ends count as open even where walkable refuses them, so a target inside a blocked
    // cell can still be reached.
    const auto open = [&](GridCell c) { return c == start || c == goal || walkable(c); };
    // Breadth first, neighbours in a fixed order, so a route never depends on anything
    // but the grid.
    static constexpr GridCell Steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    std::map<GridCell, GridCell, CellLess> cameFrom;
    std::deque<GridCell> frontier{start};
    cameFrom.emplace(start, start);
    bool found = false;
    // The cap counts cells discovered, not expanded, and can end the search with the goal already
    // queued.
    while (!frontier.empty() && static_cast<int>(cameFrom.size()) < maxCells) {
        const GridCell at = frontier.front();
        frontier.pop_front();
        if (at == goal) {
            found = true;
            break;
        }
        for (const GridCell& step : Steps) {
            const GridCell next{at.x + step.x, at.y + step.y};
            if (cameFrom.count(next) || !open(next)) continue;
            // A diagonal needs both cells beside it open, so the route cuts no corners: (0,0) to
            // (1,1) needs (1,0) and (0,1).
            if (step.x != 0 && step.y != 0 && (!open({at.x + step.x, at.y}) || !open({at.x, at.y + step.y}))) continue;
            cameFrom.emplace(next, at);
            frontier.push_back(next);
        }
    }
    if (!found) return {};
    std::vector<GridCell> cells;
    for (GridCell c = goal; c != start; c = cameFrom.at(c)) cells.push_back(c);
    std::vector<platform::Vector3> route;
    // Walked from the start: keep only the cells where the direction turns.
    GridCell previous = start;
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        const auto next = std::next(it);
        if (next == cells.rend()) break;
        const GridCell here = *it;
        const GridCell in{here.x - previous.x, here.y - previous.y};
        const GridCell out{next->x - here.x, next->y - here.y};
        // On open ground from (0,0) to (2,1) the path runs through (1,0): in is (1,0), out is
        // (1,1), so (1,0) stays as a waypoint.
        if (in != out) route.push_back(centreOf(here, to.y));
        previous = here;
    }
    route.push_back(to);
    return route;
}

}  // namespace autoplay

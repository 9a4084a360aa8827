/*
 * Smooths positions by pulling each one toward the mean of its neighbours. Vertices at one
 * position are first welded into a single point, so seams between split vertices do not open; the
 * filters work on these points and Unweld hands the results back per vertex, in input order. Each
 * pass reads finished arrays and writes to another, so the order of the points has no influence.
 */
#include "platform/mesh/mesh_smoothing.h"

#include "position_groups.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The mesh seen as one point per distinct position and the edges between them.
class WeldedMesh {
public:
    WeldedMesh(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles)
        : _groups(detail::GroupByPosition(vertices)) {
        // Weld and buildEdges both read _groups, which the initializer list has already filled.
        _points = Weld(vertices);
        buildEdges(vertices.size(), triangles);
    }

    std::size_t Count() const { return _groups.Count(); }
    const Vector3& Point(std::size_t g) const { return _points[g]; }
    // The list is sorted, has no repeats and never contains g itself. The span points into this
    // object and is valid only while it lives.
    std::span<const std::uint32_t> Neighbours(std::size_t g) const {
        return std::span<const std::uint32_t>(_neighbours).subspan(_starts[g], _starts[g + 1] - _starts[g]);
    }
    // Mean of the neighbours' points; the point itself when it has none.
    Vector3 NeighbourMean(std::size_t g, std::span<const Vector3> points) const {
        const auto around = Neighbours(g);
        if (around.empty()) return points[g];
        Vector3 sum{0.0f};
        for (std::uint32_t n : around) sum += points[n];
        return sum / static_cast<float>(around.size());
    }
    // Without a region every point counts as inside. Distances are measured after toWorld, so with
    // a transform that doubles sizes a radius of 1 reaches 0.5 local units; a point exactly at the
    // radius is outside.
    std::vector<bool> InRegion(const std::optional<SmoothingRegion>& region) const {
        std::vector<bool> inside(Count(), true);
        if (!region) return inside;
        const Vector3 centre = Vector3(region->toWorld * Vector4(region->center, 1.0f));
        for (std::size_t g = 0; g < Count(); ++g) {
            const Vector3 world = Vector3(region->toWorld * Vector4(_points[g], 1.0f));
            inside[g] = glm::length(world - centre) < region->radius;
        }
        return inside;
    }
    // Gives every vertex the new point of its position.
    std::vector<Vector3> Unweld(std::span<const Vector3> points) const {
        std::vector<Vector3> result(_groups.groupOf.size());
        for (std::size_t i = 0; i < result.size(); ++i) result[i] = points[_groups.groupOf[i]];
        return result;
    }
    const std::vector<Vector3>& Points() const { return _points; }
    // One entry per position, taken from the first vertex at it.
    std::vector<Vector3> Weld(std::span<const Vector3> perVertex) const {
        // The array needs an entry for every vertex the groups were built from.
        std::vector<Vector3> result(Count());
        for (std::size_t g = 0; g < Count(); ++g) result[g] = perVertex[_groups.Members(g).front()];
        return result;
    }

private:
    // Neighbour lists in one array: bucket the edges by their first point, then
    // drop the repeats inside each (small) bucket.
    void buildEdges(std::size_t vertexCount, std::span<const std::uint32_t> triangles) {
        const std::size_t count = Count();
        const auto forEachEdge = [&](auto&& visit) {
            for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
                const std::uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
                if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
                const std::uint32_t ga = _groups.groupOf[a], gb = _groups.groupOf[b], gc = _groups.groupOf[c];
                for (const auto& [from, to] : {std::pair{ga, gb}, std::pair{gb, gc}, std::pair{gc, ga}}) {
                    // Corners welded together form no edge; otherwise a point would count as its
                    // own neighbour and damp its own smoothing.
                    if (from == to) continue;
                    visit(from, to);
                    visit(to, from);
                }
            }
        };
        std::vector<std::uint32_t> fill(count + 1, 0);
        // Counts go one slot up so that the running sum turns fill[g] into the start of bucket g:
        // counts 2, 3, 1 become 0, 2, 5, 6.
        forEachEdge([&](std::uint32_t from, std::uint32_t) { ++fill[from + 1]; });
        for (std::size_t g = 0; g < count; ++g) fill[g + 1] += fill[g];
        std::vector<std::uint32_t> all(fill[count]);
        // These write cursors advance while fill keeps the bucket limits for the loop below.
        std::vector<std::uint32_t> next(fill.begin(), fill.end() - 1);
        forEachEdge([&](std::uint32_t from, std::uint32_t to) { all[next[from]++] = to; });

        _starts.assign(count + 1, 0);
        _neighbours.clear();
        // An edge shared by two triangles is recorded twice per direction, so about half remains;
        // border edges occur once, and the vector grows if they exceed the estimate.
        _neighbours.reserve(all.size() / 2);
        for (std::size_t g = 0; g < count; ++g) {
            const auto first = all.begin() + fill[g], last = all.begin() + fill[g + 1];
            // std::unique removes only adjacent repeats, so each bucket is sorted first.
            std::sort(first, last);
            _neighbours.insert(_neighbours.end(), first, std::unique(first, last));
            _starts[g + 1] = static_cast<std::uint32_t>(_neighbours.size());
        }
    }

    detail::PositionGroups _groups;
    std::vector<Vector3> _points;
    // Count() + 1 offsets into _neighbours; the extra last one closes the final list.
    std::vector<std::uint32_t> _starts;
    std::vector<std::uint32_t> _neighbours;
};

}  // namespace

std::vector<Vector3> LaplacianFilter(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                                     float intensity, const std::optional<SmoothingRegion>& region) {
    const WeldedMesh mesh(vertices, triangles);
    const std::vector<bool> inside = mesh.InRegion(region);
    std::vector<Vector3> points = mesh.Points();
    for (std::size_t g = 0; g < mesh.Count(); ++g) {
        if (!inside[g]) continue;
        const Vector3& p = mesh.Point(g);
        // Intensity 0 keeps the point and 1 puts it on the mean; a coordinate 0 with mean 4 and
        // intensity 0.25 becomes 1. The value is not clamped, so above 1 it overshoots.
        points[g] = p + (mesh.NeighbourMean(g, mesh.Points()) - p) * intensity;
    }
    return mesh.Unweld(points);
}

std::vector<Vector3> HcFilter(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles, float alpha,
                              float beta, const std::optional<SmoothingRegion>& region) {
    // With the input as its own original, both terms of the alpha blend are the same point, so
    // alpha has no effect beyond rounding.
    return HcFilter(vertices, vertices, triangles, alpha, beta, region);
}

// First moves points to their neighbours' mean, then takes part of that move back to limit
// shrinking. Alpha weighs the original against the input as the reference; beta weighs a point's
// own correction against its neighbours' average.
std::vector<Vector3> HcFilter(std::span<const Vector3> vertices, std::span<const Vector3> original,
                              std::span<const std::uint32_t> triangles, float alpha, float beta,
                              const std::optional<SmoothingRegion>& region) {
    const WeldedMesh mesh(vertices, triangles);
    const std::vector<bool> inside = mesh.InRegion(region);
    const std::vector<Vector3>& input = mesh.Points();
    // An original of another length is ignored in favour of the input. A matching one is welded by
    // the current positions, not by its own.
    const std::vector<Vector3> start = original.size() == vertices.size() ? mesh.Weld(original) : input;
    const std::size_t count = mesh.Count();

    std::vector<Vector3> smoothed = input;
    std::vector<Vector3> pushBack(count);
    for (std::size_t g = 0; g < count; ++g) {
        if (inside[g]) smoothed[g] = mesh.NeighbourMean(g, input);
        // Also computed outside the region, because inside points next to the border read it. With
        // original 0, input 2, alpha 0.5 and mean 5, the reference is 1 and the push 4.
        pushBack[g] = smoothed[g] - (alpha * start[g] + (1.0f - alpha) * input[g]);
    }
    std::vector<Vector3> result = smoothed;
    for (std::size_t g = 0; g < count; ++g) {
        if (!inside[g]) continue;
        const auto around = mesh.Neighbours(g);
        Vector3 neighbourPush{0.0f};
        for (std::uint32_t n : around) neighbourPush += pushBack[n];
        const Vector3 meanPush = around.empty() ? Vector3{0.0f} : neighbourPush / static_cast<float>(around.size());
        // Continuing with push 4, a neighbour average of 2 and beta 0.5, 3 is taken off the
        // smoothed 5, which leaves 2.
        result[g] = smoothed[g] - (beta * pushBack[g] + (1.0f - beta) * meanPush);
    }
    return mesh.Unweld(result);
}

}  // namespace platform

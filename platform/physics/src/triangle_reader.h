#pragma once
// Takes in the triangles a Bullet mesh hands on to a query, in the order it hands them, each
// kept as a `Kept` made from its corners, part and index (`Kept::Read`): the queries that keep
// a mesh's triangles between steps keep what they derive from the corners beside them.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace platform::physics_detail {

template <class Kept>
struct TrianglesReader final : btTriangleCallback {
    explicit TrianglesReader(std::vector<Kept>& into) : read(into) {}
    void processTriangle(btVector3* triangle, int part, int index) override {
        Kept::Read(triangle, part, index, read.emplace_back());
    }
    std::vector<Kept>& read;
};

}  // namespace platform::physics_detail

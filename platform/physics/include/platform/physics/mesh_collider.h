#pragma once
// A triangle-mesh collider: ground cells, stones. It is always static (it follows its
// object's transform but never moves as part of a rigid body) and keeps its own copy of the
// triangles, so the mesh may change freely until `Rebuild` is asked for.
//
// Rebuild is cheap when only vertex positions moved (digging): the same triangles keep
// their tree, which is refitted to the new positions. A change of vertex count or of the
// triangles builds the tree anew.
#include "platform/mesh/mesh.h"
#include "platform/physics/collider.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    // The mesh to take triangles from (all triangle and quad submeshes), rebuilt now.
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    // Takes the mesh's current vertices and triangles. False (collider unchanged, error
    // logged) when there is no mesh or an index is out of range.
    bool Rebuild();
    // Triangles given directly, without a mesh (indices in threes).
    bool SetTriangles(std::span<const Vector3> positions, std::span<const std::uint32_t> indices);

    // The mesh version taken by the last rebuild (0 before any).
    std::uint64_t BuiltVersion() const { return _builtVersion; }
    int TriangleCount() const;
    // How many rebuilds kept the tree and only refitted it (for tests and tools).
    int RefitCount() const { return _refitCount; }

private:
    std::unique_ptr<physics_detail::NativeShape> buildShape(const Vector3& scale) const override;
    bool take(std::span<const Vector3> positions, std::vector<std::uint32_t> indices);

    std::shared_ptr<const Mesh> _mesh;
    std::uint64_t _builtVersion = 0;
    int _refitCount = 0;
    // The triangles with their tree, shared with the physics shape that reads them.
    struct Triangles;
    std::shared_ptr<Triangles> _triangles;
};

}  // namespace platform

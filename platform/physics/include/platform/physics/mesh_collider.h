#pragma once
// A triangle-mesh collider: ground cells, stones. It is always static (it follows its
// object's transform but never moves as part of a rigid body) and keeps its own copy of the
// triangles, so the mesh may change freely until `Rebuild` is asked for.
//
// Rebuild is cheap when only vertex positions moved (digging): the same triangles keep
// their tree, which is refitted to the new positions (only over the moved triangles while
// the bounds stay put). A change of vertex count or of the triangles builds the tree anew.
#include "platform/mesh/mesh.h"
#include "platform/physics/collider.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class MeshCollider final : public Collider {
    struct Triangles;

public:
    // A mesh's collision tree built away from any collider, so that many can be built at
    // once on worker threads (it touches nothing but the mesh it reads, which must not
    // change meanwhile). A collider adopts it only when it holds exactly the triangles and
    // vertex bits the collider would take from its mesh; otherwise it is dropped and the
    // collider builds its own, so a prebuilt tree never changes what a collider holds.
    class Prebuilt {
    public:
        Prebuilt() : _built(nullptr), _version(0) {}
        bool Empty() const { return !_triangles; }
        // A tree of its own with the same boxes, bit for bit, for one more collider of the
        // same triangles (a collider refits its tree in place, so none is ever shared):
        // copying it is far cheaper than building it again.
        Prebuilt Copy() const;

    private:
        friend class MeshCollider;
        Prebuilt(std::shared_ptr<Triangles> triangles, const Mesh& built, std::weak_ptr<const Mesh> source)
            : _triangles(std::move(triangles)), _built(&built), _source(std::move(source)), _version(built.Version()) {}
        // Given the mesh it was built from, unchanged (the same live object at the same
        // version), a collider knows the tree fits without comparing it.
        bool BuiltFrom(const std::shared_ptr<const Mesh>& mesh) const;

        std::shared_ptr<Triangles> _triangles;
        const Mesh* _built;   // only compared, never read: it may be gone
        std::weak_ptr<const Mesh> _source;
        std::uint64_t _version;
    };
    // Empty when the mesh has no triangles or an index past its vertices. `source`, when
    // given, owns `mesh`; it is held weakly, so the tree never keeps the mesh alive or counts
    // among its owners (and a worker needs no strong reference of its own to pass it).
    static Prebuilt Prebuild(const Mesh& mesh, std::weak_ptr<const Mesh> source = {});

    MeshCollider();
    ~MeshCollider() override;

    // The mesh to take triangles from (all triangle and quad submeshes), rebuilt now.
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    // The same, taking the prebuilt tree in place of building one where it fits the mesh.
    void SetMesh(std::shared_ptr<const Mesh> mesh, Prebuilt prebuilt);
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
    // How many rebuilds adopted a prebuilt tree (for tests and tools).
    int PrebuiltCount() const { return _prebuiltCount; }
    // How many of the refits measured only the moved triangles (for tests and tools).
    int PartialRefitCount() const;
    // A digest of every box of the tree, to tell two trees apart bit for bit (for tests).
    std::uint64_t TreeDigest() const;

private:
    std::unique_ptr<physics_detail::NativeShape> buildShape(const Vector3& scale) const override;
    static std::shared_ptr<Triangles> buildTriangles(std::span<const Vector3> positions, std::vector<std::uint32_t> indices);
    bool take(std::span<const Vector3> positions, std::vector<std::uint32_t> indices, Prebuilt prebuilt = {});

    std::shared_ptr<const Mesh> _mesh;
    std::uint64_t _builtVersion = 0;
    int _refitCount = 0;
    int _prebuiltCount = 0;
    // The triangles with their tree, shared with the physics shape that reads them.
    std::shared_ptr<Triangles> _triangles;
};

}  // namespace platform

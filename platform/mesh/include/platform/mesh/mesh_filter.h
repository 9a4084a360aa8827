#pragma once
// Holds the mesh a scene object shows and collides with. Meshes are shared: every
// cell made from one template starts out with the template's mesh, until it is
// prepared for frequent changes and gets a copy of its own.
//
// A filter and its renderer come together on every drawn object, so this header
// brings the renderer too.
#include "platform/mesh/mesh.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/scene/component.h"

#include <memory>

namespace platform {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : _sharedMesh(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& SharedMesh() const { return _sharedMesh; }
    // A mesh set here is shared again, even after a preparation.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        _sharedMesh = std::move(mesh);
        _ownsMesh = false;
    }

    // A mesh made for this object alone (one read from a save): when nothing else holds
    // it, the filter takes it as its own, as though already prepared, so preparing makes
    // no copy. One held elsewhere too is shared, as by SetSharedMesh.
    void TakeMesh(std::shared_ptr<Mesh> mesh) {
        _sharedMesh = std::move(mesh);
        _ownsMesh = _sharedMesh && _sharedMesh.use_count() == 1;
    }

    // For meshes that change many times a second (digging): the filter takes a copy
    // of its mesh, marked dynamic, that nobody else shares, so that changing it
    // changes this object alone. Preparing again keeps that copy. Returns the mesh to
    // change, or null (nothing done) without a mesh.
    Mesh* PrepareForFrequentChanges();
    bool OwnsMesh() const { return _ownsMesh; }

private:
    std::shared_ptr<Mesh> _sharedMesh;
    bool _ownsMesh = false;
};

}  // namespace platform

#pragma once
// Holds the mesh a scene object shows and collides with. Meshes are shared: every
// cell made from one template starts out with the template's mesh, until it is
// prepared for frequent changes and gets a copy of its own.
#include "platform/mesh/mesh.h"
#include "platform/scene/component.h"

#include <memory>

namespace platform {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : _sharedMesh(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }

    // For meshes that change many times a second (digging): the filter takes a copy
    // of its mesh, marked dynamic, that nobody else shares; changing it then changes
    // this object alone. False, and nothing done, without a mesh.
    bool PrepareForFrequentChanges();

private:
    std::shared_ptr<Mesh> _sharedMesh;
};

}  // namespace platform

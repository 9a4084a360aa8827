/*
 * Swaps a filter's shared mesh for its own copy, once, before marking it for frequent changes.
 */
#include "platform/mesh/mesh_filter.h"

namespace platform {

Mesh* MeshFilter::PrepareForFrequentChanges() {
    if (!_sharedMesh) return nullptr;
    if (!_ownsMesh) {
        _sharedMesh = std::make_shared<Mesh>(*_sharedMesh);
        _ownsMesh = true;
    }
    _sharedMesh->MarkDynamic();
    return _sharedMesh.get();
}

}  // namespace platform

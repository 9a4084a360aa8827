#include "platform/mesh/mesh_filter.h"

namespace platform {

bool MeshFilter::PrepareForFrequentChanges() {
    if (!_sharedMesh) return false;
    auto own = std::make_shared<Mesh>(*_sharedMesh);
    own->MarkDynamic();
    _sharedMesh = std::move(own);
    return true;
}

}  // namespace platform

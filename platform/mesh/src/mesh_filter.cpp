#include "platform/mesh/mesh_filter.h"

namespace platform {

Mesh* MeshFilter::PrepareForFrequentChanges() {
    if (!_mesh) return nullptr;
    if (!_owned) {
        _mesh = std::make_shared<Mesh>(*_mesh);
        _owned = true;
    }
    _mesh->MarkDynamic();
    return _mesh.get();
}

Color MeshRenderer::GetColor(const std::string& property, Color fallback) const {
    if (auto it = _colorOverrides.find(property); it != _colorOverrides.end()) return it->second;
    return _material ? _material->GetColor(property, fallback) : fallback;
}

float MeshRenderer::GetFloat(const std::string& property, float fallback) const {
    if (auto it = _floatOverrides.find(property); it != _floatOverrides.end()) return it->second;
    return _material ? _material->GetFloat(property, fallback) : fallback;
}

}  // namespace platform

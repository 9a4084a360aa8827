/*
 * Looks up a renderer's material values: a property set in its own block wins over the shared
 * material, and without a material the caller's fallback is returned.
 */
#include "platform/mesh/mesh_renderer.h"

namespace platform {

const std::string& MeshRenderer::MaterialName() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return _sharedMaterial ? _sharedMaterial->Name() : none;
}

Color MeshRenderer::GetColor(const std::string& property, const Color& fallback) const {
    if (_propertyBlock.HasColor(property)) return _propertyBlock.GetColor(property);
    return _sharedMaterial ? _sharedMaterial->GetColor(property, fallback) : fallback;
}

float MeshRenderer::GetFloat(const std::string& property, float fallback) const {
    if (_propertyBlock.HasFloat(property)) return _propertyBlock.GetFloat(property);
    return _sharedMaterial ? _sharedMaterial->GetFloat(property, fallback) : fallback;
}

}  // namespace platform

#pragma once
// Draws the mesh of the object's MeshFilter with a shared material, overridden per
// object by a property block.
#include "platform/mesh/material_property_block.h"
#include "platform/scene/component.h"
#include "platform/scene/material.h"

#include <string>

namespace platform {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MaterialPtr material) : _sharedMaterial(std::move(material)) {}

    // Shared with every renderer that was given the same material.
    const MaterialPtr& SharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(MaterialPtr material) { _sharedMaterial = std::move(material); }
    // The shared material's name; empty without a material.
    const std::string& MaterialName() const;

    const MaterialPropertyBlock& PropertyBlock() const { return _propertyBlock; }
    MaterialPropertyBlock& PropertyBlock() { return _propertyBlock; }

    // What the object is drawn with: the block's value, else the material's, else
    // the fallback.
    Color GetColor(const std::string& property, const Color& fallback = {}) const;
    float GetFloat(const std::string& property, float fallback = 0.0f) const;

    // A hidden renderer draws nothing; the object and its other components go on.
    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

private:
    MaterialPtr _sharedMaterial;
    MaterialPropertyBlock _propertyBlock;
    bool _visible = true;
};

}  // namespace platform

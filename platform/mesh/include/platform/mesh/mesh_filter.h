#pragma once
// Components that hold and draw a mesh. A mesh filter shares its mesh until it is
// prepared for frequent changes, when it takes a dynamic copy of its own. A renderer draws
// the filter's mesh with its shared material (plus per-object colour and float overrides);
// the renderer back end reads these, game code only sets them.
#include "platform/mesh/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/material.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    // Gives the filter a copy of its mesh of its own, marked dynamic (changed many times a second).
    Mesh* PrepareForFrequentChanges();
    bool OwnsMesh() const { return _owned; }

private:
    std::shared_ptr<Mesh> _mesh;
    bool _owned = false;
};

class MeshRenderer final : public Component {
public:
    const MaterialPtr& SharedMaterial() const { return _material; }
    void SetSharedMaterial(MaterialPtr material) { _material = std::move(material); }

    // Overrides of this object only, on top of the shared material.
    void SetColor(const std::string& property, const Color& value) { _colorOverrides[property] = value; }
    void SetFloat(const std::string& property, float value) { _floatOverrides[property] = value; }
    Color GetColor(const std::string& property, Color fallback = {}) const;
    float GetFloat(const std::string& property, float fallback = 0.0f) const;
    const std::map<std::string, Color>& ColorOverrides() const { return _colorOverrides; }
    const std::map<std::string, float>& FloatOverrides() const { return _floatOverrides; }

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

private:
    MaterialPtr _material;
    std::map<std::string, Color> _colorOverrides;
    std::map<std::string, float> _floatOverrides;
    bool _visible = true;
};

}  // namespace platform

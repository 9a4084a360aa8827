#pragma once
// A material: a named set of shader properties ("_Color", "_DissolveValue",
// "_PositionThreshold_layer0" ...). Mesh renderers share materials by pointer and may carry
// per-object overrides; the renderer reads the properties by name.
#include "platform/math/types.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Material {
public:
    Material() = default;
    Material(std::string name, std::string shader) : _name(std::move(name)), _shader(std::move(shader)) {}
    Material(const Material&) = default;
    // Not assignable: a property's stored value keeps its place for the material's life.
    Material& operator=(const Material&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Shader() const { return _shader; }

    void SetColor(const std::string& property, const Color& value) { _colors[property] = value; }
    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    // The stored value of a property, made (as a Set would) when missing. The reference
    // stays valid while the material lives, for a writer that sets it every frame.
    Color& ColorSlot(const std::string& property) { return _colors[property]; }
    float& FloatSlot(const std::string& property) { return _floats[property]; }
    bool HasColor(const std::string& property) const { return _colors.count(property) > 0; }
    bool HasFloat(const std::string& property) const { return _floats.count(property) > 0; }
    Color GetColor(const std::string& property, Color fallback = {}) const {
        auto it = _colors.find(property);
        return it == _colors.end() ? fallback : it->second;
    }
    float GetFloat(const std::string& property, float fallback = 0.0f) const {
        auto it = _floats.find(property);
        return it == _floats.end() ? fallback : it->second;
    }
    const std::map<std::string, Color>& Colors() const { return _colors; }
    const std::map<std::string, float>& Floats() const { return _floats; }

    // An instance of its own, for per-object changes.
    std::shared_ptr<Material> Clone(std::string name) const {
        auto copy = std::make_shared<Material>(*this);
        copy->_name = std::move(name);
        return copy;
    }

private:
    std::string _name;
    std::string _shader;
    std::map<std::string, Color> _colors;
    std::map<std::string, float> _floats;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace platform

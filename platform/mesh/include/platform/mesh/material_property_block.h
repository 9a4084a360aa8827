#pragma once
// Per-object values of shader properties ("_Color", "_DissolveValue" ...) that a
// renderer draws with in place of its shared material's, so that one object can
// fade or tint without a material of its own.
#include "platform/math/types.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {

class MaterialPropertyBlock {
public:
    void SetColor(std::string_view property, const Color& value) { _colors.insert_or_assign(std::string(property), value); }
    void SetFloat(std::string_view property, float value) { _floats.insert_or_assign(std::string(property), value); }
    bool HasColor(std::string_view property) const { return _colors.find(property) != _colors.end(); }
    bool HasFloat(std::string_view property) const { return _floats.find(property) != _floats.end(); }
    Color GetColor(std::string_view property, const Color& fallback = {}) const {
        const auto it = _colors.find(property);
        return it == _colors.end() ? fallback : it->second;
    }
    float GetFloat(std::string_view property, float fallback = 0.0f) const {
        const auto it = _floats.find(property);
        return it == _floats.end() ? fallback : it->second;
    }
    const std::map<std::string, Color, std::less<>>& Colors() const { return _colors; }
    const std::map<std::string, float, std::less<>>& Floats() const { return _floats; }

    bool Empty() const { return _colors.empty() && _floats.empty(); }
    void Clear() {
        _colors.clear();
        _floats.clear();
    }

private:
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
};

}  // namespace platform

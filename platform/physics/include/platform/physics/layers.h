#pragma once
// Physics layers: every scene object is on one of 32 layers (SceneObject::Layer). Queries
// take a mask of layers, and a collision matrix says which pairs of layers collide.
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <string>

namespace platform {

inline constexpr int LayerCount = 32;

// Bit n set: layer n is included.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = 0xFFFFFFFFu;
inline constexpr LayerMask NoLayers = 0u;
constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < LayerCount ? (1u << layer) : 0u; }
constexpr bool MaskContains(LayerMask mask, int layer) { return (mask & LayerBit(layer)) != 0; }

// Which pairs of layers collide (and raise trigger and contact events). Symmetric; every
// pair collides at first.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { _rows.fill(AllLayers); }

    bool Collide(int a, int b) const;
    // Out-of-range layers are logged and ignored.
    void SetCollide(int a, int b, bool collide);
    // The layers that `layer` collides with.
    LayerMask Row(int layer) const;

    // Designer data: {"ignore": [[a, b], ...]} lists the pairs that do not collide; every
    // other pair collides. A malformed document or entry is logged and nothing is changed.
    static bool FromJson(const nlohmann::json& json, LayerCollisionMatrix& out);
    static bool FromJsonText(const std::string& text, LayerCollisionMatrix& out);

    friend bool operator==(const LayerCollisionMatrix&, const LayerCollisionMatrix&) = default;

private:
    std::array<LayerMask, LayerCount> _rows{};
};

}  // namespace platform

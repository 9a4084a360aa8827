#pragma once
// The shaders the renderer knows, the properties each reads, and ready-made materials
// for the names the designer data uses. A material whose shader the renderer does not
// know is drawn with the toon shader.
#include "platform/scene/material.h"

#include <array>
#include <string>
#include <string_view>

namespace platform::shapes {

namespace ShaderNames {
// Toon lighting: "_Color" (times the vertex colour), "_HColor" lit tint, "_SColor"
// shadow tint, "_SpecularToonSmoothness" (0 no highlight .. 1 a small sharp one),
// "_DissolveValue" (0 whole .. 1 gone).
inline constexpr std::string_view Toon = "Toon";
// Toon lighting with colour layers by depth below the world's zero level:
// "_PositionThreshold_layer0N" and "_Color_layer0N" for N = 1..5. Depth k = clamp01(-y /
// 1.2) * 5; the first layer in the order 5, 4, 3, 2, 1 whose threshold is at least k
// gives the colour, the same rule the thrown earth's colours follow. The layers replace
// "_Color" (its alpha stays). Shader names match without regard to case, and any
// material with "_Color_layer01" is drawn as ground.
inline constexpr std::string_view Ground = "Ground";
// Animated water: "_Color" (shallow), "_DeepColor", "_FoamColor".
inline constexpr std::string_view Water = "Water";
// Flat colour without lighting: "_Color".
inline constexpr std::string_view Unlit = "Unlit";
// A projector's material (any shader): "_Color", "_RingWidth" (share of the radius,
// 0.12), "_FillAlpha" (0.12).
}  // namespace ShaderNames

inline constexpr int GroundLayerCount = 5;
// "_PositionThreshold_layer0N" / "_Color_layer0N" for layer N in 1..5.
std::string GroundThresholdProperty(int layer);
std::string GroundColorProperty(int layer);

struct GroundLayer {
    float threshold = 0.0f;
    Color color{};
};

struct ToonLook {
    Color color{};
    Color highlight{1.0f, 1.0f, 1.0f, 1.0f};
    Color shadow{0.62f, 0.62f, 0.75f, 1.0f};
    float specularSmoothness = 0.0f;
};

MaterialPtr MakeToonMaterial(std::string name, const ToonLook& look);
// Layers given for N = 1..5 (index 0 is layer 1, the deepest).
MaterialPtr MakeGroundMaterial(std::string name, const ToonLook& look, const std::array<GroundLayer, GroundLayerCount>& layers);
MaterialPtr MakeWaterMaterial(std::string name, const Color& shallow, const Color& deep, const Color& foam);
MaterialPtr MakeUnlitMaterial(std::string name, const Color& color);

// A new material of that name for the ground, stone and gem materials the data names
// ("GroundSand01", "Stone", "GemGreenShine", ...), the water ("Water") and the plain
// model material ("Model"); nullptr for a name it does not know.
MaterialPtr MakeStockMaterial(std::string_view name);

}  // namespace platform::shapes

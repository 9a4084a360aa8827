/*
 * Builds two materials from each entry of a table of looks and hands them to the library under the
 * look's name plus "01" or "02". All looks share one set of layer thresholds; only their colours
 * differ.
 */
#include "game/ground/ground_materials.h"

#include "game/ground/ground_layer_properties.h"
#include "game/ground/material_library.h"

#include <array>
#include <memory>
#include <string_view>

namespace Ostrivale::Game {
namespace {

using platform::Color;

struct GroundLook {
    std::string_view Name;       // without the 01 / 02 suffix
    Color Surface;
    std::array<Color, 5> Layers;  // layer 5 (top) first
};

// Thresholds of layers 5..1: each layer reaches one step deeper, the last to the floor.
constexpr std::array<float, 5> LayerThresholds{0.5f, 1.5f, 2.5f, 3.5f, 5.0f};

// Each entry gives the surface colour, then the layer colours from the top down, in the same order
// as LayerThresholds.
const std::array<GroundLook, 4> Looks{{
    {"GroundSand", {0.93f, 0.84f, 0.60f, 1.0f},
     {{{0.90f, 0.80f, 0.55f, 1.0f}, {0.82f, 0.70f, 0.46f, 1.0f}, {0.72f, 0.58f, 0.38f, 1.0f},
       {0.60f, 0.46f, 0.30f, 1.0f}, {0.45f, 0.34f, 0.24f, 1.0f}}}},
    {"GroundMeadow", {0.45f, 0.72f, 0.32f, 1.0f},
     {{{0.48f, 0.36f, 0.22f, 1.0f}, {0.42f, 0.31f, 0.19f, 1.0f}, {0.36f, 0.27f, 0.17f, 1.0f},
       {0.30f, 0.23f, 0.15f, 1.0f}, {0.24f, 0.19f, 0.13f, 1.0f}}}},
    {"GroundClay", {0.78f, 0.47f, 0.30f, 1.0f},
     {{{0.74f, 0.43f, 0.27f, 1.0f}, {0.66f, 0.37f, 0.23f, 1.0f}, {0.57f, 0.31f, 0.20f, 1.0f},
       {0.48f, 0.26f, 0.17f, 1.0f}, {0.38f, 0.21f, 0.15f, 1.0f}}}},
    {"GroundRock", {0.58f, 0.58f, 0.60f, 1.0f},
     {{{0.52f, 0.51f, 0.52f, 1.0f}, {0.45f, 0.44f, 0.46f, 1.0f}, {0.39f, 0.38f, 0.40f, 1.0f},
       {0.32f, 0.31f, 0.33f, 1.0f}, {0.25f, 0.24f, 0.26f, 1.0f}}}},
}};

// Alpha stays as it is, so shading darkens a colour without making it more transparent.
Color scaled(const Color& c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; }

platform::MaterialPtr makeGroundMaterial(const GroundLook& look, std::string_view suffix, float shade) {
    auto material = std::make_shared<platform::Material>(std::string(look.Name) + std::string(suffix), "Ground");
    material->SetColor("_Color", scaled(look.Surface, shade));
    material->SetColor("_HColor", Color{1.0f, 1.0f, 1.0f, 1.0f});
    material->SetColor("_SColor", Color{0.25f, 0.25f, 0.3f, 1.0f});
    material->SetFloat("_SpecularToonSmoothness", 0.1f);
    for (int i = 0; i < 5; ++i) {
        // The tables start at the top while layer numbers start at the bottom: i = 0 writes layer
        // 5 with threshold 0.5, i = 4 writes layer 1 with threshold 5.0.
        const int layer = GroundLayers::Last - i;
        material->SetFloat(GroundLayers::ThresholdProperty(layer), LayerThresholds[static_cast<size_t>(i)]);
        material->SetColor(GroundLayers::ColorProperty(layer), scaled(look.Layers[static_cast<size_t>(i)], shade));
    }
    return material;
}

}  // namespace

void RegisterGroundMaterials(MaterialLibrary& library) {
    // The 02 variant is a shade darker, so neighbouring cells of one level read apart.
    for (const GroundLook& look : Looks) {
        library.Register(makeGroundMaterial(look, "01", 1.0f));
        // The factor applies to the surface and to the five layers alike; a red of 0.50 becomes
        // 0.46.
        library.Register(makeGroundMaterial(look, "02", 0.92f));
    }
}

}  // namespace Ostrivale::Game

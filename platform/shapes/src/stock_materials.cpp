/*
 * Creates toon, ground, water and unlit materials, and maps fixed names to ready-made ones. The
 * Make functions pair a shader name with the properties set on a new shared Material; toon and
 * ground go through the same helper for their common look. MakeStockMaterial tries the ground
 * table first, then a few single names, then the gem names, and passes what it finds to those
 * functions. The tables are constant, and a lookup builds a new material instead of reusing an
 * earlier one.
 */
#include "platform/shapes/stock_materials.h"

#include <fmt/format.h>

namespace platform::shapes {
namespace {

Color rgb(int r, int g, int b, float a = 1.0f) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// Layer 1 (deepest) first. Thresholds rise from the surface layer 5 (a thin top skin)
// down to layer 1, which holds everything deeper than layer 2's threshold.
std::array<GroundLayer, GroundLayerCount> groundLayers(Color deepest, Color deep, Color middle, Color upper, Color top) {
    return {GroundLayer{5.0f, deepest}, GroundLayer{3.6f, deep}, GroundLayer{2.4f, middle}, GroundLayer{1.2f, upper},
            GroundLayer{0.25f, top}};
}

struct GroundStock {
    std::string_view name;
    std::array<GroundLayer, GroundLayerCount> layers;
};

// The two materials of one ground level differ a little, so neighbouring cells read as a
// checker of the same soil.
const GroundStock& groundStock(std::string_view name) {
    // Built on the first call and kept for the whole run, so the returned references stay valid.
    // Matching is exact, including case.
    static const GroundStock stocks[] = {
        {"GroundSand01", groundLayers(rgb(120, 84, 58), rgb(166, 121, 80), rgb(206, 164, 106), rgb(232, 199, 137), rgb(246, 222, 160))},
        {"GroundSand02", groundLayers(rgb(116, 80, 55), rgb(160, 116, 77), rgb(200, 158, 101), rgb(226, 192, 130), rgb(240, 214, 150))},
        {"GroundMeadow01", groundLayers(rgb(96, 66, 46), rgb(132, 94, 62), rgb(168, 124, 80), rgb(110, 170, 70), rgb(126, 196, 82))},
        {"GroundMeadow02", groundLayers(rgb(92, 63, 44), rgb(126, 90, 60), rgb(162, 119, 77), rgb(102, 160, 65), rgb(116, 186, 76))},
        {"GroundClay01", groundLayers(rgb(98, 52, 40), rgb(140, 72, 50), rgb(184, 100, 64), rgb(206, 128, 82), rgb(222, 150, 98))},
        {"GroundClay02", groundLayers(rgb(94, 50, 38), rgb(134, 69, 48), rgb(178, 96, 61), rgb(200, 122, 78), rgb(214, 142, 93))},
        {"GroundRock01", groundLayers(rgb(70, 70, 80), rgb(100, 100, 110), rgb(128, 128, 136), rgb(150, 150, 156), rgb(170, 170, 172))},
        {"GroundRock02", groundLayers(rgb(66, 66, 76), rgb(96, 96, 106), rgb(122, 122, 130), rgb(144, 144, 150), rgb(162, 162, 166))},
    };
    for (const GroundStock& s : stocks)
        if (s.name == name) return s;
    // A miss is reported as an entry with an empty name, which MakeStockMaterial tests for. A real
    // entry must therefore have a name.
    static const GroundStock none{};
    return none;
}

struct GemStock {
    std::string_view colourName;
    Color base;
};

const GemStock gems[] = {
    {"Green", rgb(60, 220, 110)},
    {"Blue", rgb(70, 140, 255)},
    {"Red", rgb(240, 60, 80)},
};

void setToonLook(Material& m, const ToonLook& look) {
    m.SetColor("_Color", look.color);
    m.SetColor("_HColor", look.highlight);
    m.SetColor("_SColor", look.shadow);
    m.SetFloat("_SpecularToonSmoothness", look.specularSmoothness);
}

// Alpha is kept and nothing is clamped: the blue gem's full blue channel times 1.25 becomes 1.25,
// above 1.
Color scaled(const Color& c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; }

MaterialPtr gemMaterial(std::string_view name) {
    for (const GemStock& g : gems) {
        const std::string prefix = fmt::format("Gem{}", g.colourName);
        // For "GemBlueShine" the green prefix fails, "GemBlue" matches, and "Shine" is left as the
        // state. A name shorter than the prefix just compares unequal here. The test must come
        // before the next substr, which would throw if its start lay beyond the end of the name.
        if (name.substr(0, prefix.size()) != prefix) continue;
        const std::string_view state = name.substr(prefix.size());
        ToonLook look;
        look.color = g.base;
        if (state == "Normal") {
            look.specularSmoothness = 0.6f;
        } else if (state == "Shine") {
            look.color = scaled(g.base, 1.25f);
            look.highlight = Color{1.3f, 1.3f, 1.3f, 1.0f};
            look.shadow = Color{0.85f, 0.85f, 0.95f, 1.0f};
            look.specularSmoothness = 0.9f;
        } else if (state == "UnderGround") {
            look.color = scaled(g.base, 0.55f);
            look.specularSmoothness = 0.2f;
        } else if (state == "Backpack") {
            look.specularSmoothness = 0.45f;
        } else {
            // A known colour with an unknown state ends the search, since no colour's prefix
            // begins another's.
            return nullptr;
        }
        return MakeToonMaterial(std::string(name), look);
    }
    return nullptr;
}

}  // namespace

// The 0 is literal text, not padding: layer 3 gives "_PositionThreshold_layer03", but a layer 10
// would give "layer010". The colour property below works the same way.
std::string GroundThresholdProperty(int layer) { return fmt::format("_PositionThreshold_layer0{}", layer); }
std::string GroundColorProperty(int layer) { return fmt::format("_Color_layer0{}", layer); }

MaterialPtr MakeToonMaterial(std::string name, const ToonLook& look) {
    auto m = std::make_shared<Material>(std::move(name), std::string(ShaderNames::Toon));
    setToonLook(*m, look);
    return m;
}

MaterialPtr MakeGroundMaterial(std::string name, const ToonLook& look, const std::array<GroundLayer, GroundLayerCount>& layers) {
    auto m = std::make_shared<Material>(std::move(name), std::string(ShaderNames::Ground));
    setToonLook(*m, look);
    // Layers are numbered from 1 in the property names and from 0 in the array, so layer 1, the
    // deepest, comes from layers[0].
    for (int n = 1; n <= GroundLayerCount; ++n) {
        m->SetFloat(GroundThresholdProperty(n), layers[static_cast<size_t>(n - 1)].threshold);
        m->SetColor(GroundColorProperty(n), layers[static_cast<size_t>(n - 1)].color);
    }
    return m;
}

MaterialPtr MakeWaterMaterial(std::string name, const Color& shallow, const Color& deep, const Color& foam) {
    auto m = std::make_shared<Material>(std::move(name), std::string(ShaderNames::Water));
    m->SetColor("_Color", shallow);
    m->SetColor("_DeepColor", deep);
    m->SetColor("_FoamColor", foam);
    return m;
}

MaterialPtr MakeUnlitMaterial(std::string name, const Color& color) {
    auto m = std::make_shared<Material>(std::move(name), std::string(ShaderNames::Unlit));
    m->SetColor("_Color", color);
    return m;
}

// Returns null for a name that no table or branch knows, so callers must check. The ground entry
// is a reference to static data, and its layers are read while the material is made.
MaterialPtr MakeStockMaterial(std::string_view name) {
    if (const GroundStock& g = groundStock(name); !g.name.empty()) return MakeGroundMaterial(std::string(name), ToonLook{}, g.layers);
    if (name == "Stone") return MakeToonMaterial("Stone", ToonLook{rgb(150, 150, 158), Color{}, rgb(150, 150, 185), 0.1f});
    if (name == "Water") return MakeWaterMaterial("Water", rgb(64, 200, 230, 0.82f), rgb(26, 110, 190, 0.92f), rgb(235, 250, 255));
    if (name == "Model") return MakeToonMaterial("Model", ToonLook{});
    return gemMaterial(name);
}

}  // namespace platform::shapes

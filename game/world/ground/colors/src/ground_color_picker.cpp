/*
 * Picks two neighbouring layer colours for earth thrown from a given height. PickColors first has
 * checkMaterial bring the cached layers in line with the renderer's current material, then turns
 * the height into a depth on the layer scale and searches the cache from its front.
 */
#include "game/ground/ground_color_picker.h"

#include "platform/runtime/log.h"
#include "platform/shapes/stock_materials.h"

#include <algorithm>

namespace Ostrivale::Game {

namespace {
// Depth below the world's zero level that maps onto the whole layer scale 0..5.
constexpr float LayerScaleDepth = 1.2f;
constexpr float LayerScale = 5.0f;
}  // namespace

void GroundColorPicker::checkMaterial() {
    platform::MeshRenderer* renderer = _meshRenderer.Get();
    platform::MaterialPtr current = renderer ? renderer->SharedMaterial() : nullptr;
    // Compares the pointer only, so values changed inside the same material are not read again.
    if (current == _mat) return;
    _mat = std::move(current);
    _colorConts.clear();
    if (!_mat) return;
    for (int layer = platform::shapes::GroundLayerCount; layer >= 1; --layer) {
        const std::string threshold = platform::shapes::GroundThresholdProperty(layer);
        const std::string color = platform::shapes::GroundColorProperty(layer);
        // A material without the layer properties is not a ground material: it has no layers.
        if (!_mat->HasFloat(threshold) || !_mat->HasColor(color)) continue;
        _colorConts.push_back(ColorCont{_mat->GetFloat(threshold), _mat->GetColor(color)});
    }
}

void GroundColorPicker::PickColors(float worldPosCoordY, platform::Color& colorStart, platform::Color& colorEnd) {
    checkMaterial();
    if (!_mat || _colorConts.empty()) {
        platform::Log::Error("ERROR#fd898sdfjkfsd89");
        colorStart = platform::Color{};
        colorEnd = platform::Color{};
        return;
    }
    const float k = std::clamp((0.0f - worldPosCoordY) / LayerScaleDepth, 0.0f, 1.0f) * LayerScale;
    for (size_t i = 0; i < _colorConts.size(); ++i) {
        // Takes the first threshold that reaches k, so thresholds must rise along the list. With
        // 0.5, 1.5, 2.5 and height -0.48, k is 2.0: the third layer gives the start colour, the
        // second the end colour.
        if (_colorConts[i].Pos >= k) {
            colorStart = _colorConts[i].Color;
            colorEnd = _colorConts[i == 0 ? 0 : i - 1].Color;
            return;
        }
    }
    colorStart = colorEnd = _colorConts.back().Color;
}

}  // namespace Ostrivale::Game

#pragma once
// On every ground cell: which two colours the earth thrown from a given depth has, read
// from the colour layers of the cell's ground material. The hero's dig routine passes
// them on to GroundParticles::Run.
#include "platform/math/types.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"

#include <vector>

namespace Ostrivale::Game {

class GroundColorPicker final : public platform::Component {
public:
    struct ColorCont {
        float Pos = 0.0f;   // the layer's threshold
        platform::Color Color{};
    };

    explicit GroundColorPicker(platform::MeshRenderer* meshRenderer = nullptr) : _meshRenderer(meshRenderer) {}
    void SetMeshRenderer(platform::MeshRenderer* meshRenderer) { _meshRenderer = meshRenderer; }

    // Colours of earth thrown at world height worldPosCoordY. Without a material or
    // colour layers: "ERROR#fd898sdfjkfsd89" and white for both.
    void PickColors(float worldPosCoordY, platform::Color& colorStart, platform::Color& colorEnd);

    // The layers as last read, layer 5 first.
    const std::vector<ColorCont>& ColorConts() const { return _colorConts; }

private:
    // Reads the layers again only when the renderer's material changed.
    void checkMaterial();

    platform::Weak<platform::MeshRenderer> _meshRenderer;
    std::vector<ColorCont> _colorConts;
    platform::MaterialPtr _mat;
};

}  // namespace Ostrivale::Game

#pragma once
// On decoration templates (a stall's or a bridge end's ground patch): takes on the
// material of the ground cell under it, so the patch blends into the island. It asks on
// the scene bus when it starts; GroundManager answers the request.
#include "platform/mesh/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

class GroundMaterialSetter final : public platform::Component {
public:
    explicit GroundMaterialSetter(platform::MeshRenderer* renderer = nullptr) : _renderer(renderer) {}
    void SetRenderer(platform::MeshRenderer* renderer) { _renderer = renderer; }

    void Inject(platform::SignalBus& signalBus) { _signalBus = &signalBus; }

    void Start() override;

private:
    void setMaterial(const platform::MaterialPtr& material);

    platform::Weak<platform::MeshRenderer> _renderer;
    platform::SignalBus* _signalBus = nullptr;
};

}  // namespace Ostrivale::Game

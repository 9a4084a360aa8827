/*
 * Requests a ground material for the object's position and puts the answer on the renderer. Inject
 * must have supplied the bus before Start runs, since Start uses it without a check.
 */
#include "game/ground/ground_material_setter.h"

#include "game/signals/scene_signals.h"
#include "platform/scene/transform.h"

namespace Ostrivale::Game {

void GroundMaterialSetter::Start() {
    // The answer comes synchronously, but a weak handle keeps a late one harmless.
    platform::Weak<GroundMaterialSetter> self(this);
    _signalBus->Fire(Signals::SignalRequestToSetGroundMaterial(GetTransform().Position(),
                                                               [self](const platform::MaterialPtr& material) {
                                                                   if (auto* setter = self.Get()) setter->setMaterial(material);
                                                               }));
}

void GroundMaterialSetter::setMaterial(const platform::MaterialPtr& material) {
    // A null answer leaves the renderer with the material it already has.
    if (!material) return;
    if (auto* renderer = _renderer.Get()) renderer->SetSharedMaterial(material);
}

}  // namespace Ostrivale::Game

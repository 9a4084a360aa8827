#include "game/deform/deformer_component.h"

#include "game/deform/deformer_component_manager.h"

#include "platform/scene/scene_object.h"

namespace Ostrivale::Game::Deform {

DeformerComponent::~DeformerComponent() { _slot->Retire(); }

DeformerComponentManager* DeformerComponent::Manager() {
    if (!_manager) _manager = GetComponent<DeformerComponentManager>();
    return _manager.Get();
}

void DeformerComponent::Awake() {
    if (DeformerComponentManager* manager = Manager()) manager->AddDeformer(*this);
}

void DeformerComponent::OnDestroy() { leaveManager(); }

void DeformerComponent::leaveManager() {
    // Waits at most for this deformer's own Modify on a worker, never for a whole pass.
    _slot->Retire();
    if (DeformerComponentManager* manager = _manager.Get()) manager->RemoveDeformer(*this);
}

}  // namespace Ostrivale::Game::Deform

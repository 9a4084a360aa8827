#include "game/deform/deformer_component_manager.h"

#include "game/deform/deformer_component.h"

#include "platform/mesh/mesh_filter.h"
#include "platform/scene/scene_object.h"

#include <algorithm>

namespace Ostrivale::Game::Deform {

namespace {
bool holds(const std::vector<std::shared_ptr<DeformerSlot>>& list, const DeformerSlot* slot) {
    return std::any_of(list.begin(), list.end(), [slot](const auto& s) { return s.get() == slot; });
}
}  // namespace

void DeformerComponentManager::AddDeformer(DeformerComponent& deformer) {
    std::lock_guard lock(_listLock);
    if (!holds(_deformers, deformer.Slot().get())) _deformers.push_back(deformer.Slot());
}

void DeformerComponentManager::RemoveDeformer(DeformerComponent& deformer) {
    std::lock_guard lock(_listLock);
    std::erase_if(_deformers, [&](const auto& s) { return s.get() == deformer.Slot().get(); });
}

std::vector<DeformerComponent*> DeformerComponentManager::GetDeformers() const {
    std::lock_guard lock(_listLock);
    std::vector<DeformerComponent*> out;
    for (const auto& slot : _deformers)
        if (DeformerComponent* d = slot->Deformer()) out.push_back(d);
    return out;
}

void DeformerComponentManager::RefreshDeformerOrder() {
    std::lock_guard lock(_listLock);
    std::vector<std::shared_ptr<DeformerSlot>> ordered;
    ordered.reserve(_deformers.size());
    for (const auto& component : Object().Components()) {
        auto* d = dynamic_cast<DeformerComponent*>(component.get());
        if (d && holds(_deformers, d->Slot().get())) ordered.push_back(d->Slot());
    }
    _deformers.swap(ordered);
}

std::vector<std::shared_ptr<DeformerSlot>> DeformerComponentManager::takePartingSlots() {
    std::lock_guard lock(_listLock);
    std::erase_if(_deformers, [](const auto& s) { return s->Deformer() == nullptr; });
    std::vector<std::shared_ptr<DeformerSlot>> parting;
    parting.reserve(_deformers.size());
    for (const auto& slot : _deformers)
        if (slot->Deformer()->update) parting.push_back(slot);
    return parting;
}

std::vector<std::shared_ptr<DeformerSlot>> DeformerComponentManager::DeformPassList() { return takePartingSlots(); }

void DeformerComponentManager::preModifyPass() {
    for (const auto& slot : takePartingSlots()) {
        std::lock_guard lock(slot->Lock());
        if (DeformerComponent* d = slot->Deformer()) d->PreModify();
    }
}

void DeformerComponentManager::postModifyPass() {
    for (const auto& slot : takePartingSlots()) {
        std::lock_guard lock(slot->Lock());
        if (DeformerComponent* d = slot->Deformer()) d->PostModify();
    }
}

// While a background update runs, a frame's snapshot, time sync and pre-modify pass wait for
// the frame that can start the next update: its SyncedDeltaTime then spans the frames in
// between, so time-driven offsets advance just the same, and the main thread never waits
// on a deformer that a worker is running.
void DeformerComponentManager::InstantUpdate() {
    if (AsyncUpdateInProgress()) return;
    UpdateTransformData();
    UpdateSyncedTime();
    preModifyPass();
    UpdateMeshInstant(normalsCalculation);
    postModifyPass();
}

void DeformerComponentManager::AsyncUpdate() {
    if (AsyncUpdateInProgress()) return;
    UpdateTransformData();
    UpdateSyncedTime();
    preModifyPass();
    UpdateMeshAsync(normalsCalculation, [this] { postModifyPass(); });
}

void DeformerComponentManager::Start() {
    // Without a filter with a mesh there is nothing to deform: the manager stays idle.
    // (A target set before Start keeps its original mesh.)
    auto* filter = GetComponent<platform::MeshFilter>();
    if (!filter || !SetTarget(*filter, true)) return;
    InstantUpdate();
}

void DeformerComponentManager::Update(float) {
    if (!HasTarget()) return;
    // A background update started last frame or earlier is shown first.
    FinishBackgroundUpdate();
    if (autoUpdateDeformerOrder) RefreshDeformerOrder();
    switch (updateMode) {
        case UpdateMode::UpdateInstant: InstantUpdate(); break;
        case UpdateMode::UpdateAsync: AsyncUpdate(); break;
        case UpdateMode::Pause: break;
        case UpdateMode::Stop:
            if (ResetVertexData()) ApplyVertexDataToTarget(NormalsCalculationMode::Original);
            break;
    }
}

void DeformerComponentManager::OnDestroy() {
    std::lock_guard lock(_listLock);
    _deformers.clear();
}

}  // namespace Ostrivale::Game::Deform

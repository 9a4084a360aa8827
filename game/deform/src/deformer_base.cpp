/*
 * Keeps an untouched original mesh, a deformed copy shown by the filter, and a working set of
 * vertex data that passes run over. An instant update deforms and applies in one call; an async
 * one moves the working set into a background job, which FinishBackgroundUpdate later collects on
 * the main thread. Methods that would replace or reset the working set refuse to run while a job
 * holds it. After a pass the positions return to their undeformed places, so deformations don't
 * pile up from one update to the next.
 */
#include "game/deform/deformer_base.h"

#include "background_update.h"

#include "platform/di/hooks.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/runtime/threads.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game::Deform {

DeformerBase::DeformerBase() = default;
DeformerBase::~DeformerBase() = default;

void DeformerBase::Inject(platform::WorkerPool* pool) {
    // The first pool given is kept; later calls change nothing.
    if (!_pool) _pool = pool;
}

bool DeformerBase::SetTarget(platform::MeshFilter& meshFilter, bool recreateVertexData) {
    if (AsyncUpdateInProgress()) return false;
    // An original taken earlier wins over the filter's mesh, since after the first call the filter
    // shows the deformed copy, and reading that back would bake the deformation in.
    const platform::Mesh* source = _originalMesh ? _originalMesh.get() : meshFilter.SharedMesh().get();
    if (!source) return false;
    target = &meshFilter;
    auto original = std::make_shared<platform::Mesh>(*source);
    original->SetName("Original");
    _originalMesh = std::move(original);
    _deformMesh = std::make_shared<platform::Mesh>(*_originalMesh);
    _deformMesh->SetName(Object().Name() + " Deform Mesh");
    _deformMesh->MarkDynamic();
    // The spare was copied from the previous deform mesh, so it can't serve the new one.
    _spareMesh.reset();
    meshFilter.SetSharedMesh(_deformMesh);
    _bounds = _originalMesh->GetBounds();
    _originalNormals = std::make_shared<const std::vector<Vector3>>(_deformMesh->Normals());
    if (recreateVertexData) meshData = MeshData::FromMesh(*_originalMesh);
    return true;
}

// Without `copy` the caller shares the live mesh and sees later updates change it.
std::shared_ptr<platform::Mesh> DeformerBase::GetCurrentMesh(bool copy) const {
    if (!copy || !_deformMesh) return _deformMesh;
    return std::make_shared<platform::Mesh>(*_deformMesh);
}

bool DeformerBase::RecreateVertexData() {
    if (AsyncUpdateInProgress() || !_originalMesh) return false;
    meshData = MeshData::FromMesh(*_originalMesh);
    return true;
}

bool DeformerBase::ResetVertexData() {
    if (AsyncUpdateInProgress()) return false;
    meshData.ResetVertices();
    return true;
}

bool DeformerBase::DiscardChanges() {
    if (AsyncUpdateInProgress() || !_originalMesh) return false;
    _deformMesh = std::make_shared<platform::Mesh>(*_originalMesh);
    _deformMesh->MarkDynamic();
    _spareMesh.reset();
    return true;
}

void DeformerBase::UpdateSyncedTime() {
    const auto frameTime = static_cast<float>(GetEngine().GetTime().time);
    // The delta spans everything since the last sync, not one frame: synced at 10.00 and next at
    // 10.05, it is 0.05 however many frames passed between.
    SyncedDeltaTime = frameTime - SyncedTime;
    SyncedTime = frameTime;
}

void DeformerBase::UpdateTransformData() { SyncedTransform = TransformData::From(GetTransform()); }

void DeformerBase::ApplyVertexDataToTarget(NormalsCalculationMode mode) {
    if (!_deformMesh) return;
    // Positions go in first, because the normals and bounds below are worked out from them.
    _deformMesh->SetVertices(meshData.vertices);
    if (platform::MeshCollider* collider = meshCollider.Get()) collider->SetMesh(_deformMesh);
    switch (mode) {
        case NormalsCalculationMode::Recalculate: _deformMesh->RecalculateNormals(); break;
        case NormalsCalculationMode::Smooth: _deformMesh->RecalculateNormalsSmoothed(SmoothingAngleDegrees); break;
        case NormalsCalculationMode::Original:
            if (_originalNormals->size() == meshData.vertices.size()) _deformMesh->SetNormals(*_originalNormals);
            break;
        case NormalsCalculationMode::Maintain: break;
    }
    _deformMesh->RecalculateBounds();
}

void DeformerBase::UpdateMeshInstant(NormalsCalculationMode mode) {
    if (AsyncUpdateInProgress()) return;
    const auto slots = DeformPassList();
    // On failure the shown mesh keeps its last good shape and onDeformComplete isn't called.
    if (auto failure = RunDeformPass(meshData, SyncedTransform, slots)) {
        failUpdate(*failure);
        return;
    }
    ApplyVertexDataToTarget(mode);
    meshData.ResetVertices();
    if (onDeformComplete) onDeformComplete();
}

void DeformerBase::UpdateMeshAsync(NormalsCalculationMode mode, std::function<void()> completion) {
    if (AsyncUpdateInProgress()) return;
    auto job = std::make_shared<BackgroundUpdate>();
    // Leaves `meshData` without its contents until FinishBackgroundUpdate moves them back.
    job->data = std::move(meshData);
    job->transform = SyncedTransform;
    job->deformers = DeformPassList();
    if (_deformMesh) {
        // Normals and bounds are worked out with the positions, in a copy of the shown mesh
        // that is swapped in when done; the copy is made anew only when the shown mesh changed
        // other than by such a swap.
        if (!_spareMesh || _deformMesh->Version() != _spareVersion) _spareMesh = std::make_unique<platform::Mesh>(*_deformMesh);
        job->shown = std::move(_spareMesh);
        job->normals = mode;
        job->originalNormals = _originalNormals;
    }
    // Shared with the pool's task, so the job lives until both have let go of it.
    _background = job;
    _backgroundNormals = mode;
    _backgroundCompletion = std::move(completion);
    if (_pool) {
        _pool->Submit([job] { job->Run(); });
    } else {
        // Without a pool the pass runs here; its result is still shown in the next frame.
        job->Run();
    }
}

// Polls without waiting: false only while a job is still running, true when there was none or it
// has just been collected, even if it failed.
bool DeformerBase::FinishBackgroundUpdate() {
    if (!_background) return true;
    if (!_background->Done()) return false;
    const std::shared_ptr<BackgroundUpdate> job = std::move(_background);
    _background.reset();
    meshData = std::move(job->data);
    std::function<void()> completion = std::move(_backgroundCompletion);
    // Job and completion are cleared before the callbacks run, so a callback that starts another
    // update doesn't have its new state wiped here.
    _backgroundCompletion = nullptr;
    if (job->failure) {
        _spareMesh = std::move(job->shown);   // untouched by a failed pass
        failUpdate(*job->failure);
        return true;
    }
    // A job without a mesh brings back positions only, so normals and bounds are worked out here.
    if (job->shown && _deformMesh) {
        showBackgroundResult(*job);
    } else {
        ApplyVertexDataToTarget(_backgroundNormals);
        meshData.ResetVertices();
    }
    if (completion) completion();
    if (onDeformComplete) onDeformComplete();
    return true;
}

void DeformerBase::showBackgroundResult(BackgroundUpdate& job) {
    platform::Mesh& result = *job.shown;
    // Normals the pass leaves as they are stay as the shown mesh has them now.
    if (!job.normalsDone) result.SetNormals(std::span<const Vector3>(_deformMesh->Normals()));
    // Swaps the contents and not the pointers: the filter holds this same mesh object and so shows
    // the result at once, while the old contents become the spare for the next job.
    platform::Mesh previous = std::move(*_deformMesh);
    *_deformMesh = std::move(result);
    result = std::move(previous);
    _spareMesh = std::move(job.shown);
    // Read after the swap, so any later edit to the shown mesh gives a different version and
    // forces a fresh copy.
    _spareVersion = _deformMesh->Version();
    if (platform::MeshCollider* collider = meshCollider.Get()) collider->SetMesh(_deformMesh);
}

void DeformerBase::failUpdate(const std::string& reason) {
    platform::Log::Error("ERROR#dfm101upd; object = {}; the deform pass failed and was not shown: {}", Object().Name(),
                         reason);
    // The pass may have left the working set half changed; start the next one clean.
    if (_originalMesh) meshData = MeshData::FromMesh(*_originalMesh);
}

}  // namespace Ostrivale::Game::Deform

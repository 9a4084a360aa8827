#pragma once
// The deformable: a private copy of the object's mesh, its working set, and the two ways of
// running a deform pass over it, at once on the main thread or on a pool worker with the
// result shown on the main thread in the next frame.
#include "game/deform/mesh_data.h"
#include "game/deform/update_mode.h"

#include "platform/mesh/mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {
class MeshCollider;
class MeshFilter;
class WorkerPool;
}

namespace Ostrivale::Game::Deform {

class DeformerSlot;
struct BackgroundUpdate;

// Runs the deformers of `slots` over `data` in order, each under its own lock and each
// given the bounds of what the ones before it produced. Returns what went wrong, if anything.
std::optional<std::string> RunDeformPass(MeshData& data, const TransformData& transform,
                                         std::span<const std::shared_ptr<DeformerSlot>> slots);

// The angle up to which smoothed normals are shared across split vertices.
inline constexpr float SmoothingAngleDegrees = 60.0f;

class DeformerBase : public platform::Component {
public:
    DeformerBase();
    ~DeformerBase() override;

    // Run after each applied update.
    std::function<void()> onDeformComplete;
    // The filter that shows the deformed mesh.
    platform::Weak<platform::MeshFilter> target;
    // Optional: follows the deformed mesh.
    platform::Weak<platform::MeshCollider> meshCollider;
    MeshData meshData;
    float SyncedTime = 0.0f;
    float SyncedDeltaTime = 0.0f;
    TransformData SyncedTransform;

    // The pool that runs background updates, from the container when it binds one.
    // The worker pool for background updates, where the container binds one.
    void Inject(platform::WorkerPool* pool);
    void SetWorkerPool(platform::WorkerPool* pool) { _pool = pool; }

    // Takes a private copy of the filter's mesh ("Original"; an earlier target's original
    // is kept) and gives the filter a second copy that receives the deformed positions.
    // Refused (false) without a mesh, and while a background update owns the working set.
    bool SetTarget(platform::MeshFilter& meshFilter, bool recreateVertexData);
    bool HasTarget() const { return target && _deformMesh != nullptr; }

    // The shown mesh, or a copy of it.
    std::shared_ptr<platform::Mesh> GetCurrentMesh(bool copy = false) const;
    const platform::Mesh* OriginalMesh() const { return _originalMesh.get(); }
    const std::vector<Vector3>& OriginalNormals() const { return *_originalNormals; }
    // Bounds of the original mesh at setup.
    const Bounds& GetBounds() const { return _bounds; }
    int VertexCount() const { return _originalMesh ? _originalMesh->VertexCount() : 0; }

    // The working set belongs to a running background update; these skip (false) meanwhile.
    bool RecreateVertexData();
    bool ResetVertexData();
    // A fresh copy of the original becomes the deform mesh; the filter keeps what it shows.
    bool DiscardChanges();

    void UpdateSyncedTime();
    void UpdateTransformData();

    // Shows the working set's positions with normals by `mode`, then fresh bounds.
    void ApplyVertexDataToTarget(NormalsCalculationMode mode);
    void UpdateMeshInstant(NormalsCalculationMode mode);
    void UpdateMeshAsync(NormalsCalculationMode mode, std::function<void()> completion);

    bool AsyncUpdateInProgress() const { return _background != nullptr; }

protected:
    // The deformers of this frame's pass, taken on the main thread.
    virtual std::vector<std::shared_ptr<DeformerSlot>> DeformPassList() = 0;
    // Shows the result of a finished background update (main thread). False while it runs.
    bool FinishBackgroundUpdate();

private:
    void failUpdate(const std::string& reason);
    // Swaps a finished background result into the shown mesh (main thread).
    void showBackgroundResult(BackgroundUpdate& job);

    std::shared_ptr<platform::Mesh> _originalMesh;
    std::shared_ptr<platform::Mesh> _deformMesh;
    // Read by a background update while it runs; never changed in place.
    std::shared_ptr<const std::vector<Vector3>> _originalNormals = std::make_shared<const std::vector<Vector3>>();
    // The mesh shown before the last swap, handed to the next background update to fill.
    // Equal to the shown mesh in every channel a pass does not write while the shown mesh's
    // version is still `_spareVersion`; otherwise it is copied afresh.
    std::unique_ptr<platform::Mesh> _spareMesh;
    std::uint64_t _spareVersion = 0;
    Bounds _bounds;
    platform::WorkerPool* _pool = nullptr;
    // Shared with the worker that runs it; the worker never reaches back into this object.
    std::shared_ptr<BackgroundUpdate> _background;
    NormalsCalculationMode _backgroundNormals = NormalsCalculationMode::Recalculate;
    std::function<void()> _backgroundCompletion;
};

}  // namespace Ostrivale::Game::Deform

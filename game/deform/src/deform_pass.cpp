/*
 * Runs deformers one after another over a single working set, each taking the positions the one
 * before it left. A background job wraps that pass, then writes the result into its own mesh and
 * puts the working set back to its undeformed positions.
 */
#include "background_update.h"
#include "game/deform/deformer_base.h"
#include "game/deform/deformer_component.h"

#include <exception>

namespace Ostrivale::Game::Deform {

std::optional<std::string> RunDeformPass(MeshData& data, const TransformData& transform,
                                         std::span<const std::shared_ptr<DeformerSlot>> slots) {
    for (const auto& slot : slots) {
        // Held through the whole Modify, so retiring a deformer waits for that one call and not
        // for the rest of the pass.
        std::lock_guard lock(slot->Lock());
        DeformerComponent* deformer = slot->Deformer();
        if (!deformer) continue;   // destroyed after the pass was taken
        const std::size_t count = data.Size();
        // Measured again per deformer, because the earlier ones have already moved the vertices.
        const Bounds bounds = deformer->ReadsBounds() ? VertexBounds(data) : Bounds{};
        data = deformer->Modify(std::move(data), transform, bounds);
        if (data.Size() != count || data.baseVertices.size() != count)
            return "deformer " + deformer->Name() + " changed the vertex count";
    }
    return std::nullopt;
}

void BackgroundUpdate::Run() noexcept {
    try {
        failure = RunDeformPass(data, transform, deformers);
        if (!failure && shown) {
            // What the main thread did after every pass, done here so it only swaps meshes.
            shown->SetVertices(std::span<const Vector3>(data.vertices));
            switch (normals) {
                case NormalsCalculationMode::Recalculate:
                    shown->RecalculateNormals();
                    normalsDone = true;
                    break;
                case NormalsCalculationMode::Smooth:
                    shown->RecalculateNormalsSmoothed(SmoothingAngleDegrees);
                    normalsDone = true;
                    break;
                case NormalsCalculationMode::Original:
                    // On a count mismatch this stays false, and the main thread copies the shown
                    // mesh's normals instead.
                    normalsDone = originalNormals && originalNormals->size() == data.vertices.size();
                    if (normalsDone) shown->SetNormals(std::span<const Vector3>(*originalNormals));
                    break;
                case NormalsCalculationMode::Maintain: break;
            }
            shown->RecalculateBounds();
            data.ResetVertices();
        }
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown failure";
    }
    // The slots are not needed any more; let a destroyed deformer's entry go here.
    deformers.clear();
    // Must stay the last write: its release pairs with the acquire in Done(), so a thread that
    // sees true also sees the finished data, mesh and failure.
    done.store(true, std::memory_order_release);
}

}  // namespace Ostrivale::Game::Deform

#pragma once
// One background deform pass: everything it reads and writes is its own, handed over on
// the main thread when it starts and taken back there when it is done.
#include "game/deform/deformer_base.h"
#include "game/deform/deformer_component.h"

#include "platform/mesh/mesh.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ostrivale::Game::Deform {

struct BackgroundUpdate {
    MeshData data;
    TransformData transform;
    std::vector<std::shared_ptr<DeformerSlot>> deformers;
    // The mesh the result is shown in: a copy of the shown mesh that receives the new
    // positions, normals by `normals` and bounds here, and is swapped in on the main thread.
    // Null: only the pass runs here, and the main thread applies the positions.
    std::unique_ptr<platform::Mesh> shown;
    NormalsCalculationMode normals = NormalsCalculationMode::Recalculate;
    std::shared_ptr<const std::vector<Vector3>> originalNormals;
    bool normalsDone = false;   // false: `shown` must take the shown mesh's normals as they are
    std::optional<std::string> failure;   // written before `done`
    std::atomic<bool> done{false};

    // Never throws: whatever goes wrong is recorded for the main thread to report.
    void Run() noexcept;
    bool Done() const { return done.load(std::memory_order_acquire); }
};

}  // namespace Ostrivale::Game::Deform

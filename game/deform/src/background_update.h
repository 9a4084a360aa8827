#pragma once
// One background deform pass: everything it reads and writes is its own, handed over on
// the main thread when it starts and taken back there when it is done.
#include "game/deform/deformer_base.h"
#include "game/deform/deformer_component.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace Ostrivale::Game::Deform {

struct BackgroundUpdate {
    MeshData data;
    TransformData transform;
    std::vector<std::shared_ptr<DeformerSlot>> deformers;
    std::optional<std::string> failure;   // written before `done`
    std::atomic<bool> done{false};

    // Never throws: whatever goes wrong is recorded for the main thread to report.
    void Run() noexcept;
    bool Done() const { return done.load(std::memory_order_acquire); }
};

}  // namespace Ostrivale::Game::Deform

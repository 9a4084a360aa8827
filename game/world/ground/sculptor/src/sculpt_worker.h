#pragma once
// The sculptor's worker thread and the state it shares with the main thread.
#include "game/ground/sculptor/sculpt_types.h"
#include "manual_reset_event.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Ostrivale::Game::sculpt {

// Handed over under `lock`: a hand-over and a worker pass each hold it for their whole length.
struct SculptShared {
    std::mutex lock;
    Multithreading_Internal params;
    std::vector<platform::Vector3> threadVertices;
    std::vector<std::uint32_t> threadTriangles;
    std::vector<platform::Vector3> originVertices;   // the starting positions, for Revert
    // Set by each hand-over, reset when the control is released.
    ManualResetEvent event{true};
    // False while a pass runs; hand-overs happen only when it is true.
    std::atomic<bool> threadDone{true};
};

// Runs passes while the event is set, sleeping the process delay after each one. Stopped
// and joined when it is destroyed, so nothing of it outlives its owner.
class SculptWorker {
public:
    // `seed`: of the worker's own generator, drawn from the run's source on the main thread.
    SculptWorker(std::shared_ptr<SculptShared> shared, std::uint64_t seed);
    ~SculptWorker();
    SculptWorker(const SculptWorker&) = delete;
    SculptWorker& operator=(const SculptWorker&) = delete;

    // Whether the loop still runs (it ends at once without vertices).
    bool Running() const { return _running.load(); }

private:
    void run();

    std::shared_ptr<SculptShared> _shared;
    std::uint64_t _seed;
    std::atomic<bool> _stop{false};
    std::atomic<bool> _running{true};
    std::thread _thread;
};

}  // namespace Ostrivale::Game::sculpt

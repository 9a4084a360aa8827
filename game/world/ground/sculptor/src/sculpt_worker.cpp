/*
 * Runs sculpting passes on a background thread, over vertices shared with the main thread. Each
 * round waits for the event, runs one pass under the shared lock, publishes `threadDone` and
 * sleeps with the lock released, so a hand-over can get in between passes.
 */
#include "sculpt_worker.h"

#include "sculpt_pass.h"

#include "platform/runtime/log.h"

#include <exception>

namespace Ostrivale::Game::sculpt {

// `_thread` is declared last in the class, so the flags that `run` reads are initialised before it
// starts.
SculptWorker::SculptWorker(std::shared_ptr<SculptShared> shared, std::uint64_t seed)
    : _shared(std::move(shared)), _seed(seed), _thread([this] { run(); }) {}

SculptWorker::~SculptWorker() {
    // The flag must be raised before the wake-up, or a woken waiter would find it unset and sleep
    // on, blocking the join.
    _stop.store(true);
    _shared->event.Wake();
    _thread.join();
}

void SculptWorker::run() {
    {
        std::lock_guard lock(_shared->lock);
        if (_shared->threadVertices.empty()) {
            _running.store(false);
            return;
        }
    }
    // This thread's own generator: the run's source is the main thread's alone.
    platform::RandomSource random(_seed);
    while (_shared->event.Wait(_stop)) {
        _shared->threadDone.store(false);
        int delay = 0;
        try {
            std::lock_guard lock(_shared->lock);
            RunWorkerPass(_shared->params, _shared->threadVertices, _shared->originVertices, _shared->threadTriangles,
                          &random);
            delay = _shared->params.SS_MultithreadingProcessDelay;
        } catch (const std::exception& e) {
            platform::Log::Error("ERROR#gsc2pass; the sculpting thread stopped: {}", e.what());
            _shared->threadDone.store(true);
            break;
        }
        _shared->threadDone.store(true);
        _shared->event.SleepFor(std::chrono::milliseconds(delay > 0 ? delay : 0), _stop);
    }
    _running.store(false);
}

}  // namespace Ostrivale::Game::sculpt

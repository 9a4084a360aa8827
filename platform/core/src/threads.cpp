/*
 * Moves work between threads: the dispatcher queues calls until RunPending runs them on its
 * caller's thread, and the pool runs submitted work on its own threads. Each has a mutex around
 * its queue and releases it before running work, so work may queue more.
 */
#include "platform/runtime/threads.h"

#include <algorithm>
#include <latch>

namespace platform {

void MainThreadDispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
}

void MainThreadDispatcher::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // Work posted while the batch runs lands in the emptied queue and waits for the next
        // RunPending.
        batch.swap(_queue);
    }
    for (auto& work : batch) work();
}

size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

WorkerPool::WorkerPool(unsigned threads) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency() - 1);
    for (unsigned i = 0; i < threads; ++i) _threads.emplace_back([this] { run(); });
}

// Work already queued is still finished: a worker leaves only once stopping is set and the queue
// is empty.
WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& t : _threads) t.join();
}

void WorkerPool::Submit(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
    }
    _wake.notify_one();
}

// The jobs refer to this call's locals, which is valid because it blocks until the last one has
// counted down. Call it from outside the pool, since a waiting worker cannot take jobs.
void WorkerPool::RunAll(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0) return;
    std::latch done(static_cast<std::ptrdiff_t>(count));
    for (std::size_t i = 0; i < count; ++i)
        Submit([&work, &done, i] {
            work(i);
            done.count_down();
        });
    done.wait();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && _busy == 0; });
}

void WorkerPool::run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_queue.empty()) return;   // stopping, and everything queued is done
            work = std::move(_queue.front());
            _queue.pop_front();
            // Counted under the same lock as the removal, so WaitIdle cannot see an empty queue
            // and no busy worker while this job is about to run.
            ++_busy;
        }
        work();
        {
            std::lock_guard lock(_mutex);
            --_busy;
        }
        _idle.notify_all();
    }
}

}  // namespace platform

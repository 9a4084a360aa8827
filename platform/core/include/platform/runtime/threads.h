#pragma once
// Worker threads and the way back to the main thread. Work posted from any thread runs on
// the main thread at one defined point of the frame (after LateUpdate, before drawing).
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class MainThreadDispatcher {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before this call; work posted meanwhile waits for the next frame.
    void RunPending();
    size_t PendingCount() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
};

class WorkerPool {
public:
    explicit WorkerPool(unsigned threads = 0);   // 0: hardware threads - 1, at least 1
    ~WorkerPool();                               // finishes queued work, then joins
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Submit(std::function<void()> work);
    // Runs work(0) .. work(count - 1) on the workers, in no set order, and returns when
    // every one has finished; the calling thread only waits. Each call should write only
    // what is its own. Never called from one of the pool's own workers, which would wait
    // on work that may be queued behind it.
    void RunAll(std::size_t count, const std::function<void(std::size_t)>& work);
    unsigned ThreadCount() const { return static_cast<unsigned>(_threads.size()); }
    // Blocks until every submitted item has finished (tests, shutdown).
    void WaitIdle();

private:
    void run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    size_t _busy = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace platform

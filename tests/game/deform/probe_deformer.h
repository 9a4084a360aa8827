#pragma once
// A deformer for the update-flow tests: moves every vertex by a settable step and reports
// what each pass showed it.
#include "game/deform/deformer_component.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Ostrivale::Game::Deform::test {

// What the probes saw; shared with the test, which outlives them.
struct ProbeLog {
    std::mutex mutex;
    std::vector<std::string> calls;          // "name:pre", "name:modify", "name:post"
    std::vector<Bounds> bounds;
    std::vector<std::thread::id> modifyThreads;

    void add(const std::string& call) {
        std::lock_guard lock(mutex);
        calls.push_back(call);
    }
    std::vector<std::string> Calls() {
        std::lock_guard lock(mutex);
        return calls;
    }
    void Clear() {
        std::lock_guard lock(mutex);
        calls.clear();
        bounds.clear();
        modifyThreads.clear();
    }
};

// Holds a Modify on a worker until the test opens it, so a test can act while a background
// pass runs. Passes on the main thread (the instant update at start) go straight through.
struct Gate {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool open = false;

    void Pass() {
        if (std::this_thread::get_id() == mainThread) return;
        std::unique_lock lock(mutex);
        entered = true;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
    }
    void AwaitEntered() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return entered; });
    }
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

class ProbeDeformer : public DeformerComponent {
public:
    ProbeDeformer(ProbeLog& log, std::string tag, Gate* gate = nullptr) : _log(log), _tag(std::move(tag)), _gate(gate) {}

    Vector3 step{0.0f};
    // Returns a working set one vertex short (a broken deformer).
    bool dropVertex = false;

    void PreModify() override {
        _log.add(_tag + ":pre");
        _step = step;
        _drop = dropVertex;
    }
    MeshData Modify(MeshData data, const TransformData&, const Bounds& bounds) override {
        if (_gate) _gate->Pass();
        {
            std::lock_guard lock(_log.mutex);
            _log.calls.push_back(_tag + ":modify");
            _log.bounds.push_back(bounds);
            _log.modifyThreads.push_back(std::this_thread::get_id());
        }
        for (Vector3& v : data.vertices) v += _step;
        if (_drop && !data.vertices.empty()) data.vertices.pop_back();
        return data;
    }
    void PostModify() override { _log.add(_tag + ":post"); }
    bool ReadsBounds() const override { return true; }   // it records them

private:
    ProbeLog& _log;
    std::string _tag;
    Gate* _gate;
    Vector3 _step{0.0f};
    bool _drop = false;
};

// A second kind, so a test can remove one probe of two by its type.
class OtherProbeDeformer : public ProbeDeformer {
public:
    using ProbeDeformer::ProbeDeformer;
};

}  // namespace Ostrivale::Game::Deform::test

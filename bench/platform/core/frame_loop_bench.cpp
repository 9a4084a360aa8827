// What one frame of the loop costs per component: a component that updates, one that
// overrides nothing (the loop must not even visit it) and a routine waiting a frame.
// Subtract the empty frame from the others for the cost of the components alone. And what
// enabling a component costs when its execution order puts it ahead of every other.
#include "platform/runtime/engine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using platform::Component;
using platform::Engine;
using platform::Routine;
using platform::Scene;

constexpr float kFrameDt = 1.0f / 60.0f;

class UpdateOnly final : public Component {
public:
    void Update(float dt) override { _elapsed += dt; }

private:
    float _elapsed = 0.0f;
};

class Inert final : public Component {};

class EarlyUpdate final : public Component {
public:
    static constexpr int ExecutionOrder = -100;
    void Update(float dt) override { _elapsed += dt; }

private:
    float _elapsed = 0.0f;
};

// Overrides nothing itself: all of its cost per frame is the routine it runs.
class FrameWaiter final : public Component {
public:
    void Start() override { StartRoutine(waitFramesForever()); }

private:
    static Routine waitFramesForever() {
        for (;;) co_await platform::WaitFrame();
    }
};

// A running engine whose scene holds `count` objects with one T each, past the frame in
// which they started.
template <typename T>
std::unique_ptr<Engine> engineWith(int count) {
    auto engine = std::make_unique<Engine>();
    engine->SetProjectContainer(std::make_unique<platform::di::Container>());
    engine->RegisterScene("Bench", [count](Scene& scene) {
        for (int i = 0; i < count; ++i) scene.CreateObject("object").AddComponent<T>();
    });
    engine->StartWithScene("Bench");
    engine->StepFrame(kFrameDt);
    return engine;
}

template <typename T>
void BM_Frame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto engine = engineWith<T>(count);
    for (auto _ : state) {
        engine->StepFrame(kFrameDt);
        benchmark::ClobberMemory();
    }
    if (count == 0) return;
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_component"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Disabling and enabling again one component that updates before `count` others: the
// worst case of keeping the update list in execution order.
void BM_ReenableAheadOfAll(benchmark::State& state) {
    auto engine = engineWith<UpdateOnly>(static_cast<int>(state.range(0)));
    auto& early = engine->ActiveScene()->CreateObject("early").AddComponent<EarlyUpdate>();
    for (auto _ : state) {
        early.SetEnabled(false);
        early.SetEnabled(true);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReenableAheadOfAll)->Arg(100)->Arg(10000);

// The fixed cost of a frame with nothing in it.
BENCHMARK_TEMPLATE(BM_Frame, Inert)->Name("BM_Frame_Empty")->Arg(0);
BENCHMARK_TEMPLATE(BM_Frame, UpdateOnly)->Name("BM_Frame_UpdateOnly")->Arg(10000);
BENCHMARK_TEMPLATE(BM_Frame, Inert)->Name("BM_Frame_NoOverrides")->Arg(10000);
BENCHMARK_TEMPLATE(BM_Frame, FrameWaiter)->Name("BM_Frame_RoutineWaitingAFrame")->Arg(10000);

}  // namespace

#include "support/ratio_main.h"

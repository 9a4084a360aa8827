// What taking and giving back one pooled object costs with the pool nearly used up (the
// request walks to the last free object) while every taken object runs a tween: the
// give-back drops the tweens of the object and of its components.
#include "platform/motion/timers.h"
#include "platform/motion/tweens.h"
#include "platform/pool/object_pool.h"
#include "platform/runtime/engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

class Coin final : public Component {};

void BM_TakeAndReturnLastFree(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Engine engine;
    Tweens& tweens = engine.AddModule<Tweens>(engine.GetTime());
    engine.AddModule<Timers>(engine.GetTime());
    engine.GetTemplates().Register("Coin", [](SceneObject& root) {
        root.AddComponent<Coin>();
        root.CreateChild("Shine");
    });
    engine.RegisterScene("Main", [](Scene&) {});
    engine.StartWithScene("Main");
    ObjectPool pool;
    pool.Fill(engine, "Coin", engine.ActiveScene()->CreateObject("Coins"), size);
    for (SceneObject* coin : pool.Take(size - 1)) tweens.Scale(coin->GetTransform(), Vector3(2.0f), 100.0f);
    for (auto _ : state) {
        SceneObject* last = pool.Take();
        benchmark::DoNotOptimize(last);
        pool.Return(*last);
    }
}
BENCHMARK(BM_TakeAndReturnLastFree)->Arg(30)->Arg(200);

}  // namespace

BENCHMARK_MAIN();

// Costs of the services components reach each frame: resolving from the DI container
// (a scene container over the project's, as components see it) and signal-bus delivery.
#include "platform/di/container.h"
#include "platform/signals/signal_bus.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using platform::SignalBus;
using platform::di::Container;

// A small graph in the shape of a game scene: settings and progress in the project,
// a service over them and a presenter in the scene.
struct Settings {
    int startCoins = 10;
};
struct Progress {
    explicit Progress(Settings& settings) : coins(settings.startCoins) {}
    int coins;
};
struct IWallet {
    virtual ~IWallet() = default;
    virtual int Coins() const = 0;
};
struct Wallet final : IWallet {
    Wallet(Progress& progress, SignalBus& bus) : _progress(progress), _bus(bus) {}
    int Coins() const override { return _progress.coins; }

private:
    Progress& _progress;
    SignalBus& _bus;
};
struct WalletView {
    WalletView(IWallet& wallet, SignalBus& bus) : wallet(wallet), bus(bus) {}
    IWallet& wallet;
    SignalBus& bus;
};

// The project and scene containers with the graph bound and built.
struct BuiltGraph {
    Container project;
    Container scene{&project, "scene"};

    BuiltGraph() {
        project.Bind<Settings>();
        project.Bind<Progress>().FromNew();
        project.Bind<SignalBus>();
        project.Build();
        scene.Bind<Wallet>().As<IWallet>().FromNew();
        scene.Bind<WalletView>().FromNew();
        scene.Build();
    }
};

// Five lookups per iteration, three of them answered by the parent.
void BM_DiResolveFromSceneContainer(benchmark::State& state) {
    BuiltGraph graph;
    Container& scene = graph.scene;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&scene.Resolve<WalletView>());
        benchmark::DoNotOptimize(&scene.Resolve<IWallet>());
        benchmark::DoNotOptimize(&scene.Resolve<Progress>());
        benchmark::DoNotOptimize(&scene.Resolve<Settings>());
        benchmark::DoNotOptimize(&scene.Resolve<SignalBus>());
    }
    state.counters["per_resolve"] =
        benchmark::Counter(5, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DiResolveFromSceneContainer);

// What a scene load pays: bind, build (create in dependency order) and dispose the graph.
void BM_DiBindAndBuildSmallGraph(benchmark::State& state) {
    for (auto _ : state) {
        BuiltGraph graph;
        benchmark::DoNotOptimize(graph.scene.Resolve<WalletView>().wallet.Coins());
        graph.scene.Dispose();
        graph.project.Dispose();
    }
}
BENCHMARK(BM_DiBindAndBuildSmallGraph);

struct CoinsChanged {
    int coins = 0;
};

void BM_SignalBusFire(benchmark::State& state) {
    const int subscriberCount = static_cast<int>(state.range(0));
    SignalBus bus;
    bus.DeclareSignal<CoinsChanged>();
    std::vector<int> seen(subscriberCount, 0);
    std::vector<platform::Connection> connections;
    for (int i = 0; i < subscriberCount; ++i)
        connections.push_back(bus.Subscribe<CoinsChanged>([&seen, i](const CoinsChanged& s) { seen[i] += s.coins; }));
    CoinsChanged signal{1};
    for (auto _ : state) {
        bus.Fire(signal);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(seen.data());
    state.counters["per_delivery"] = benchmark::Counter(
        subscriberCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SignalBusFire)->Arg(100);

}  // namespace

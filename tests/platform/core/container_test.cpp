/*
 * Checks the dependency injection container with small types whose constructors and hooks write to
 * a shared journal, which the tests compare with the expected order. The container takes a type's
 * dependencies from its constructor parameters, so the shapes of the constructors below are
 * themselves part of the tests. Build() makes and initialises the objects, Tick() runs the
 * tickers, and leaving the scope disposes of what the container made. Types that write to the
 * journal need the ContainerTest fixture, which sets it up.
 */
#include "platform/di/container.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

using namespace platform;
using namespace platform::di;

namespace {

// Null outside a ContainerTest test, so the types that write through it may be made, ticked and
// disposed of only between SetUp() and TearDown().
std::vector<std::string>* g_order = nullptr;   // journal of one test at a time

struct Settings {
    int value = 7;
};
struct IService {
    virtual ~IService() = default;
    virtual int Value() const = 0;
};
// Keeps a reference to the settings and reads the value on request, so the settings must outlive
// it.
struct Alpha : IService, IInitializable, IDisposable, ITickable {
    explicit Alpha(Settings& s) : settings(s) { g_order->push_back("Alpha"); }
    int Value() const override { return settings.value; }
    void Initialize() override { g_order->push_back("init Alpha"); }
    void Dispose() override { g_order->push_back("dispose Alpha"); }
    void Tick() override { ++ticks; }
    Settings& settings;
    int ticks = 0;
};
struct Beta : IInitializable, IDisposable {
    explicit Beta(IService& a) : alpha(a) { g_order->push_back("Beta"); }
    void Initialize() override { g_order->push_back("init Beta"); }
    void Dispose() override { g_order->push_back("dispose Beta"); }
    IService& alpha;
};
struct Gamma : IService {
    int Value() const override { return 3; }
};
struct CycleB;
struct CycleA {
    explicit CycleA(CycleB&) {}
};
struct CycleB {
    explicit CycleB(CycleA&) {}
};
struct First {
    First() { g_order->push_back("First"); }
};
struct Second {
    Second() { g_order->push_back("Second"); }
};
struct Pair {
    Pair(First&, Second&) { g_order->push_back("Pair"); }
};
// A maker that needs its reader, and a reader that only looks at what the maker made later.
struct Reader;
struct Maker {
    explicit Maker(Reader&) { g_order->push_back("Maker"); }
};
// Takes the Lazy wrapper without calling Get(), so it can be finished before any Maker exists.
struct Reader {
    explicit Reader(Lazy<Maker> maker) : maker(maker) { g_order->push_back("Reader"); }
    Lazy<Maker> maker;
};
// Copyable, and taking its one dependency as const: neither may confuse the deduction.
struct Reading {
    explicit Reading(const Settings& s) : value(s.value) {}
    int value;
};
// A vector of contract pointers as parameter asks for every binding of that contract, where a
// plain reference needs exactly one.
struct Gatherer {
    explicit Gatherer(std::vector<IService*> all) : services(std::move(all)) {}
    std::vector<IService*> services;
};

// Tickers that journal their ticks; the first makes the lazy ones on its first tick.
struct LateTicker : ITickable {
    LateTicker() { g_order->push_back("make late"); }
    void Tick() override { g_order->push_back("late"); }
};
struct EarlyTicker : ITickable {
    EarlyTicker() { g_order->push_back("make early"); }
    void Tick() override { g_order->push_back("early"); }
};
// Resolves the late ticker before the early one, on its first tick only, so the journal shows both
// being made in the middle of a pass.
struct MakingTicker : ITickable {
    explicit MakingTicker(Container& c) : container(c) {}
    void Tick() override {
        g_order->push_back("making");
        if (made) return;
        made = true;
        container.Resolve<LateTicker>();
        container.Resolve<EarlyTicker>();
    }
    Container& container;
    bool made = false;
};
struct PlainTicker : ITickable {
    void Tick() override { g_order->push_back("plain"); }
};

struct ContainerTest : ::testing::Test {
    std::vector<std::string> order;
    void SetUp() override { g_order = &order; }
    void TearDown() override { g_order = nullptr; }
};

}  // namespace

// Beta is bound first but needs an IService, so Alpha is constructed before it. Initialize() then
// follows the binding order, so Beta's runs while the Alpha it holds is constructed but not yet
// initialised. At the end of the block Beta is disposed of before the Alpha it uses.
TEST_F(ContainerTest, CreatesInBindingOrderDependenciesFirstThenInitialisesInBindingOrder) {
    Settings settings;
    {
        Container c;
        c.Bind<Beta>().FromNew();
        c.Bind<Alpha>().As<IService>().FromNew();
        c.Bind<Settings>().FromInstance(settings);
        c.Build();
        EXPECT_EQ(c.Resolve<IService>().Value(), 7);
        // A binding with As() is reachable by its own type and by the contract, and both give the
        // same object.
        EXPECT_EQ(&c.Resolve<Beta>().alpha, static_cast<IService*>(&c.Resolve<Alpha>()));
        c.Tick();
        EXPECT_EQ(c.Resolve<Alpha>().ticks, 1);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Alpha", "Beta", "init Beta", "init Alpha", "dispose Beta", "dispose Alpha"}));
}

TEST_F(ContainerTest, ChildResolvesThroughItsParentAndDisposesOnlyItsOwn) {
    Settings settings;
    Container project;
    project.Bind<Settings>().FromInstance(settings);
    project.Bind<Alpha>().As<IService>().FromNew();
    project.Build();
    {
        Container scene(&project);
        scene.Bind<Beta>().FromNew();
        scene.Build();
        EXPECT_EQ(&scene.Resolve<Settings>(), &settings);
        EXPECT_TRUE(scene.HasBinding<Alpha>());
        EXPECT_FALSE(scene.HasLocalBinding<Alpha>());
    }
    // Had the child also disposed of the parent's Alpha, that entry would stand last, or Beta's
    // would not be the final one.
    EXPECT_EQ(order.back(), "dispose Beta");
}

// An error in Build() is thrown and also logged. The log names the missing type with the one that
// needs it, and writes a cycle as a chain that ends at the type it began with.
TEST_F(ContainerTest, MissingBindingAndCycleNameTheTypes) {
    LogCapture log;
    Container c;
    c.Bind<Beta>().FromNew();
    EXPECT_THROW(c.Build(), ResolveError);
    EXPECT_TRUE(log.Contains("no binding for (anonymous namespace)::IService (needed by (anonymous namespace)::Beta)"));

    Container cyclic;
    cyclic.Bind<CycleA>().FromNew();
    cyclic.Bind<CycleB>().FromNew();
    EXPECT_THROW(cyclic.Build(), ResolveError);
    EXPECT_TRUE(log.Contains("dependency cycle: (anonymous namespace)::CycleA -> (anonymous namespace)::CycleB -> "
                             "(anonymous namespace)::CycleA"));
}

// The return value tells whether the binding was added. An instance can be resolved here without a
// call to Build().
TEST_F(ContainerTest, BindIfNotBoundKeepsTheFirstBinding) {
    Settings first{1}, second{2};
    Container c;
    EXPECT_TRUE(c.BindInstanceIfNotBound(first));
    EXPECT_FALSE(c.BindInstanceIfNotBound(second));
    EXPECT_EQ(c.Resolve<Settings>().value, 1);
}

TEST_F(ContainerTest, AllGathersEveryBindingOfAContract) {
    Settings settings;
    Container c;
    c.Bind<Settings>().FromInstance(settings);
    c.Bind<Alpha>().As<IService>().FromNew();
    c.Bind<Gamma>().As<IService>();
    c.Bind<Gatherer>().FromNew();
    c.Build();
    ASSERT_EQ(c.Resolve<Gatherer>().services.size(), 2u);
    // Gamma is bound after Alpha and comes second, so the gathered list keeps the binding order.
    // Asking for a single IService throws, as neither binding goes before the other.
    EXPECT_EQ(c.Resolve<Gatherer>().services[1]->Value(), 3);
    EXPECT_THROW(c.Resolve<IService>(), ResolveError);   // ambiguous
}

TEST_F(ContainerTest, ContractOnlyBindingIsNotReachableAsItsConcreteType) {
    Container c;
    // BindAs registers the contract alone, unlike Bind with As(), so asking for Gamma itself finds
    // nothing and gives null.
    c.BindAs<IService, Gamma>();
    c.Build();
    EXPECT_EQ(c.Resolve<IService>().Value(), 3);
    EXPECT_EQ(c.TryResolve<Gamma>(), nullptr);
}

TEST_F(ContainerTest, LazyDependencyBreaksACycleAndResolvesOnFirstUse) {
    Container c;
    c.Bind<Maker>().FromNew();
    c.Bind<Reader>().FromNew();
    c.Build();
    // Build() starts with Maker, whose constructor needs a Reader. Reader only stores its
    // Lazy<Maker> and is finished first, so Maker can then be completed. With a plain Maker& in
    // Reader this would be a cycle.
    EXPECT_EQ(order, (std::vector<std::string>{"Reader", "Maker"}));
    EXPECT_EQ(&c.Resolve<Reader>().maker.Get(), &c.Resolve<Maker>());
    EXPECT_EQ(c.CreationOrder(), (std::vector<std::string>{platform::TypeNameOf<Reader>(), platform::TypeNameOf<Maker>()}));
}

TEST_F(ContainerTest, DependenciesAreMadeInTheOrderTheConstructorTakesThem) {
    Container c;
    c.Bind<Pair>().FromNew();
    c.Bind<Second>();
    c.Bind<First>();
    Settings settings{5};
    c.Bind<Settings>().FromInstance(settings);
    c.Bind<Reading>().FromNew();
    c.Build();
    // Second is bound before First, yet Pair is bound before both and its parameters decide the
    // order.
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Second", "Pair"}));
    EXPECT_EQ(c.Resolve<Reading>().value, 5);
}

// The container keeps its answer to a question asked again; every later change of the
// bindings, in the container asked or in its parent, still shows in the next answer, by the
// type's record and by its type_index alike.
TEST_F(ContainerTest, AKeptAnswerFollowsLaterBindings) {
    struct Fixed : IService {
        explicit Fixed(int v) : v(v) {}
        int Value() const override { return v; }
        int v;
    };
    // Can stand for the ambiguous case because no service here returns 0: the values are 3 and 9.
    constexpr int Ambiguous = 0;
    struct Case {
        const char* change;
        std::function<void(Container& project, Container& scene, Fixed& other)> apply;
        int expected;   // the value of the service then, or Ambiguous
    };
    const Case cases[] = {
        {"none", [](Container&, Container&, Fixed&) {}, 3},
        {"the scene binds its own",
         [](Container&, Container& scene, Fixed& other) { scene.BindAs<IService, Fixed>().FromInstance(other); }, 9},
        {"the project's is overridden", [](Container& project, Container&, Fixed& other) { project.Override<IService>(other); },
         9},
        {"the project binds a second",
         [](Container& project, Container&, Fixed& other) { project.BindAs<IService, Fixed>().FromInstance(other); }, Ambiguous},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Declared before the containers so that it outlives them, since they refer to it and do
        // not own it.
        Fixed other{9};
        Container project;
        project.BindAs<IService, Gamma>();
        project.Build();
        Container scene(&project);
        scene.Build();
        // Asking before the change matters: it gives the container an answer to keep, which the
        // change must then replace.
        ASSERT_NE(scene.TryResolve<IService>(), nullptr);
        EXPECT_EQ(scene.TryResolve<IService>(), scene.TryResolve<IService>());
        EXPECT_EQ(scene.TryResolve<IService>()->Value(), 3);
        c.apply(project, scene, other);
        if (c.expected == Ambiguous) {
            // More than one match is an error even for TryResolve(), which gives null only when
            // there is no binding.
            EXPECT_THROW(scene.TryResolve<IService>(), ResolveError);
            EXPECT_THROW(scene.TryResolve(std::type_index(typeid(IService))), ResolveError);
            continue;
        }
        EXPECT_EQ(scene.Resolve<IService>().Value(), c.expected);
        EXPECT_EQ(scene.TryResolve(std::type_index(typeid(IService))), scene.TryResolve<IService>());
    }
    // Nor is a missing binding kept as missing.
    Settings settings;
    Container c;
    EXPECT_EQ(c.TryResolve<Settings>(), nullptr);
    c.Bind<Settings>().FromInstance(settings);
    EXPECT_EQ(c.TryResolve<Settings>(), &settings);
}

// Ticks go in binding order; one made by a tick ticks in that same pass when it is bound
// after the ticker that made it, and from the next pass when it is bound before.
TEST_F(ContainerTest, TickInBindingOrderWithWhatATickMadeFromItsPlace) {
    Container c;
    c.Bind<EarlyTicker>().FromNew().Lazy();
    c.Bind<PlainTicker>().FromNew();
    c.Bind<Gamma>().FromNew();   // made, and no ticker
    c.Bind<MakingTicker>().FromFactory([](Container& c) { return std::make_unique<MakingTicker>(c); });
    c.Bind<LateTicker>().FromNew().Lazy();
    c.Build();
    c.Tick();
    c.Tick();
    EXPECT_EQ(order, (std::vector<std::string>{"plain", "making", "make late", "make early", "late",   // the first pass
                                                "early", "plain", "making", "late"}));
}

/*
 * Checks the detector's distance and closeness calculations as plain functions, then the pulsator
 * that turns a closeness from 0 to 1 into spreading rings. The pulsator runs in a real engine with
 * a fixed frame length, and new rings are counted by the light haptic signals they send on the
 * bus. Tests set a value, run frames through ringsIn and compare counts, delays and the state of
 * the pooled rings.
 */
#include "game/detector/treasure_closeness.h"
#include "game/detector/treasure_pulse.h"
#include "game/signals/scene_signals.h"

#include "platform/di/container.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Ostrivale::Game;
using platform::Vector3;

TEST(DetectorCloseness, FullWithinHalfACellFallingToNothingAtTheRadius) {
    struct Case {
        float distance, radius, closeness;
    };
    // EXPECT_FLOAT_EQ fails on NaN, so the last case passes only if a real 0 comes back.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.0f, 4.5f, 1.0f},   {0.5f, 4.5f, 1.0f},  {2.5f, 4.5f, 0.5f}, {4.5f, 4.5f, 0.0f},
        {9.0f, 4.5f, 0.0f},   {1000.0f, 4.5f, 0.0f},  // nothing in the part
        {0.2f, 0.5f, 0.0f},   {3.0f, 0.5f, 0.0f},     // a radius of 0.5: 0/0 and x/0 read nothing
        {0.2f, 0.3f, 0.0f},   {3.0f, -1.0f, 0.0f},    // bad data: nothing, never above 1
        {1.0f, nan, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Detector::Closeness(c.distance, c.radius), c.closeness) << c.distance << " / " << c.radius;
}

TEST(DetectorCloseness, OnlyTreasuresOfTheHerosPartCountByTheirCutCell) {
    IslandData island;
    island.AidMarks = {{{{2, 0}}, 1}, {{{3, 0}}, 1}, {{{5, 5}}, 0}, {{{3, 0}}, 2}};  // the later mark of (3, 0) wins
    const auto aid = Detector::MakeAidByCell(island);
    // Coordinates are cut toward zero: (2.9, -0.5) gives (2, 0), where rounding would give x = 3
    // and flooring z = -1. The point at (7, 7) has no mark and so belongs to no part.
    const std::vector<Vector3> positions{{2.9f, -0.9f, -0.5f}, {3.2f, -0.9f, 0.1f}, {5.0f, -0.8f, 5.0f}, {7.0f, 0.0f, 7.0f}};
    EXPECT_EQ(Detector::KeepInIslandPart(positions, aid, 1), (std::vector<Vector3>{{2.9f, -0.9f, -0.5f}}))
        << "(2.9, -0.5) is cell (2, 0)";
    EXPECT_EQ(Detector::KeepInIslandPart(positions, aid, 2), (std::vector<Vector3>{{3.2f, -0.9f, 0.1f}}));
    EXPECT_TRUE(Detector::KeepInIslandPart(positions, aid, 7).empty());

    EXPECT_EQ(Detector::NearestDistance({0, 0, 0}, {}), Detector::NoTreasureDistance);
    // On the ground (3, 4) is 5 away and (6, 8) is 10; with the height difference of 6 the first
    // would come out at about 7.8.
    EXPECT_FLOAT_EQ(Detector::NearestDistance({0, 5, 0}, {{3, -1, 4}, {6, 0, 8}}), 5.0f) << "heights do not count";
}

namespace {

constexpr float Frame = 0.02f;

struct Pulses : ::testing::Test {
    platform::Engine engine;
    platform::SignalBus bus;
    int haptics = 0;
    // Declared after the bus, so it is destroyed before it.
    platform::Connection hapticConnection;
    Inventory::TreasurePulsator* pulsator = nullptr;

    // The order matters: the signal is declared before it is subscribed to, the templates are
    // registered before Instantiate, and the project container is set before the scene starts,
    // because the scene's builder takes it as the parent of its own.
    Pulses() {
        bus.DeclareSignal<Other::SignalHapticLight>();
        hapticConnection = bus.Subscribe<Other::SignalHapticLight>([this] { ++haptics; });
        Inventory::RegisterTreasurePulseTemplate(engine.GetTemplates());
        engine.GetTemplates().Register("Pulsator", [](platform::SceneObject& root) {
            root.AddComponent<Inventory::TreasurePulsator>();
        });
        auto project = std::make_unique<platform::di::Container>(nullptr, "Project");
        project->Bind<platform::Engine>().FromInstance(engine);
        project->Bind<platform::SignalBus>().FromInstance(bus);
        project->Build();
        engine.SetProjectContainer(std::move(project));
        engine.RegisterScene("Main", [this](platform::Scene& scene) { scene.CreateContainer(engine.ProjectContainer()).Build(); });
        engine.StartWithScene("Main");
        platform::SceneObject* o = engine.Instantiate("Pulsator");
        pulsator = o->GetComponent<Inventory::TreasurePulsator>();
    }
    // Rounds to whole frames, since a float quotient such as 0.14 / 0.02 may fall just short of 7
    // and lose a frame if truncated.
    int ringsIn(float seconds) {
        const int before = haptics;
        engine.RunFrames(static_cast<int>(std::lround(seconds / Frame)), Frame);
        return haptics - before;
    }
};

}  // namespace

TEST_F(Pulses, RingsComeFasterTheCloserAndNoneBelowOneHalf) {
    pulsator->SetActive(true);
    pulsator->SetPulsatorValue01(0.3f);
    // Long enough to tell silence from a slow rhythm: at the delay for one half, about five rings
    // would fit.
    EXPECT_EQ(ringsIn(3.0f), 0);
    pulsator->SetPulsatorValue01(0.5f);
    EXPECT_FLOAT_EQ(pulsator->PulseDelay(), 0.55f);
    const int half = ringsIn(5.0f);
    pulsator->SetPulsatorValue01(1.0f);
    EXPECT_FLOAT_EQ(pulsator->PulseDelay(), 0.1f);
    const int full = ringsIn(5.0f);
    // A delay ends on a frame boundary, so up to one frame is added to it: 5 / 0.57 is about 8.8
    // rings.
    EXPECT_NEAR(half, 5.0f / (0.55f + Frame), 1.5f);
    EXPECT_GT(full, 3 * half);

    // Switched off (the hero left the detector mode): no new ring, those in flight finish.
    pulsator->SetActive(false);
    EXPECT_GT(pulsator->RunningPulses(), 0u);
    EXPECT_EQ(ringsIn(1.0f), 0);
    EXPECT_EQ(pulsator->RunningPulses(), 0u);
}

TEST_F(Pulses, ARingSpreadsAndFadesThenFreesItsPlaceInThePool) {
    pulsator->SetActive(true);
    pulsator->SetPulsatorValue01(1.0f);
    // Seven frames: past the first delay of 0.1 s but too short for a second, so exactly one ring
    // is in flight.
    ringsIn(0.14f);
    ASSERT_EQ(pulsator->RunningPulses(), 1u);
    Inventory::TreasurePulse* ring = nullptr;
    for (const auto& child : pulsator->Object().Children())
        if (child->ActiveSelf()) ring = child->GetComponent<Inventory::TreasurePulse>();
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(ring->IsRun());
    // Stops further rings while the one in flight runs on, so the frames below observe that ring
    // alone.
    pulsator->SetActive(false);
    engine.RunFrames(12, Frame);
    const float midSize = ring->GetProjector()->OrthographicSize();
    const float midAlpha = ring->GetProjector()->GetMaterial()->GetColor("_Color").a;
    EXPECT_GT(midSize, 0.1f);
    EXPECT_LT(midSize, 0.7f);
    EXPECT_GT(midAlpha, 0.2f);
    EXPECT_LT(midAlpha, 0.8f);
    engine.RunFrames(20, Frame);
    EXPECT_FALSE(ring->IsRun());
    EXPECT_FALSE(ring->Object().ActiveSelf());
}

TEST_F(Pulses, WithAllTwentyRingsInFlightTheNextWaitsForAFreeOne) {
    // Rings of half a second every frame at the shortest delay could not all fly at once;
    // the pool never grows past twenty.
    pulsator->SetPulseSpeedCurve(platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    pulsator->SetActive(true);
    pulsator->SetPulsatorValue01(1.0f);
    // 200 frames are 4 s, time for about 33 rings at 0.12 s each, so the limit of twenty is really
    // put to the test. It is checked every frame because a brief excess could be gone by the end.
    for (int i = 0; i < 200; ++i) {
        engine.RunFrames(1, Frame);
        ASSERT_LE(pulsator->RunningPulses(), 20u);
    }
    // Counts idle rings as well as flying ones, so it shows the pool's full size.
    EXPECT_EQ(pulsator->Object().ChildCount(), 20u);
}

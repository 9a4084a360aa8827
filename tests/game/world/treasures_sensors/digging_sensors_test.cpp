/*
 * Builds a small buried chest scene, steps the engine frame by frame and checks the digging
 * progress that the controller reports. The untouched surface is y = 0 and the marker usually lies
 * at -1, so a ground top of -0.5 means half dug. A test calls make() for the chest and its
 * controller, groundAt() for the ground, sets UpdatingSensors and runs frames before it reads the
 * results. Tests that loop over cases call clearScene() before building the next scene.
 */
#include "game/treasures/digging_sensors_controller.h"

#include "ov_test/module_container.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace Ostrivale::Game;
using platform::Vector3;

namespace {

constexpr int GroundLayer = 8;
constexpr int StartMarkLayer = 12;
constexpr float Frame = 0.05f;
// Four progress rays and one start ray at the corners of a cell's middle.
constexpr std::array<float, 2> Offsets{-0.25f, 0.25f};

// A buried object at the origin's column whose marker lies at `markerHeight`; ground
// columns under each ray are placed by the test.
struct DiggingSensors : ::testing::Test {
    platform::Engine engine;
    platform::PhysicsWorld& physics = engine.AddModule<platform::PhysicsWorld>();
    // Set by the latest make(). clearScene() destroys the component it points to, so call make()
    // again before using it.
    DiggingSensorsController* sensors = nullptr;
    std::vector<platform::BoxCollider*> columns;

    DiggingSensors() {
        engine.SetFixedDeltaTime(Frame);
        engine.SetProjectContainer(ov_test::ModuleContainer<platform::PhysicsWorld>(engine));
        engine.RegisterScene("Main", [](platform::Scene&) {});
        engine.StartWithScene("Main");
    }

    platform::BoxCollider& box(const std::string& name, const Vector3& centre, const Vector3& size, int layer,
                               bool trigger = false) {
        platform::SceneObject& o = engine.ActiveScene()->CreateObject(name);
        o.GetTransform().SetPosition(centre);
        o.SetLayer(layer);
        auto& collider = o.AddComponent<platform::BoxCollider>();
        collider.SetSize(size);
        collider.SetTrigger(trigger);
        return collider;
    }

    // The ground's surface under each progress ray (NaN: no ground there).
    void groundAt(std::array<float, 4> tops) {
        // The old columns must go first, or a higher old top would still stop the rays above a
        // lower new one.
        for (auto* c : columns) engine.DestroyImmediate(c->Object());
        columns.clear();
        int i = 0;
        for (float x : Offsets)
            for (float z : Offsets) {
                // The order is x first, then z: tops[0] is at (-0.25, -0.25) and tops[1] at
                // (-0.25, 0.25). make() puts the start ray at (-0.25, -0.25) too, so tops[0] also
                // decides whether digging has started.
                const float top = tops[static_cast<size_t>(i++)];
                if (std::isnan(top)) continue;
                // The box is 2 high and centred 1 below its top: a top of -0.5 gives a centre of
                // -1.5. At 0.3 wide around 0.25 it covers 0.1 to 0.4, so the columns do not touch
                // and each ray meets its own.
                columns.push_back(&box("ground", Vector3(x, top - 1.0f, z), Vector3(0.3f, 2.0f, 0.3f), GroundLayer));
            }
    }
    void groundAt(float top) { groundAt({top, top, top, top}); }

    DiggingSensorsController& make(float markerHeight, int progressRays = 4, float objectHeight = -0.9f) {
        platform::SceneObject& root = engine.ActiveScene()->CreateObject("Chest");
        root.GetTransform().SetPosition(Vector3(0.0f, objectHeight, 0.0f));
        platform::SceneObject& startCont = root.CreateChild("StartSensors");
        platform::SceneObject& point = startCont.CreateChild("SensorSpawnPoint");
        point.GetTransform().SetLocalPosition(Vector3(Offsets[0], 0.0f, Offsets[0]));
        // A child with another name: the start container must still give one ray, so not every
        // child becomes a sensor.
        startCont.CreateChild("NotASpawnPoint");
        platform::SceneObject& progressCont = root.CreateChild("ProgressSensors");
        int made = 0;
        for (float x : Offsets)
            for (float z : Offsets)
                if (made++ < progressRays)
                    progressCont.CreateChild("SensorSpawnPoint").GetTransform().SetLocalPosition(Vector3(x, 0.0f, z));
        platform::SceneObject& mark = root.CreateChild("DagOutMark");
        mark.GetTransform().SetPosition(Vector3(0.0f, markerHeight, 0.0f));

        // The start mark: a thin trigger just below the surface, on a layer of its own.
        box("StartMark", Vector3(0.0f, -0.05f, 0.0f), Vector3(1.0f, 0.02f, 1.0f), StartMarkLayer, true);

        // The component is added to a live object: it wakes at once, after its parts are set.
        platform::SceneObject& holder = root.CreateChild("Sensors");
        // Off while the component is added and given its parts, since on an active holder it would
        // wake before SetTemplateParts() had run.
        holder.SetActive(false);
        sensors = &holder.AddComponent<DiggingSensorsController>();
        sensors->SetTemplateParts({&startCont, &progressCont, &mark, platform::LayerBit(GroundLayer),
                                   platform::LayerBit(StartMarkLayer), platform::LayerBit(GroundLayer)});
        holder.SetActive(true);
        return *sensors;
    }

    // Casts come every third frame of 0.05 s (0.05, 0.1, then cast): any three frames hold one.
    void cast() { engine.RunFrames(3, Frame); }

    void clearScene() {
        std::vector<platform::SceneObject*> roots;
        for (const auto& o : engine.ActiveScene()->Roots()) roots.push_back(o.get());
        for (auto* o : roots) engine.DestroyImmediate(*o);
        // The columns were roots too and are gone now; pointers left here would make the next
        // groundAt() touch dead objects.
        columns.clear();
    }
};

}  // namespace

TEST_F(DiggingSensors, RaysAreMadeOnceFromTheSpawnPointsTwoUnitsAboveThem) {
    make(-1.0f);
    ASSERT_EQ(sensors->StartDiggingSensors().size(), 1u);
    ASSERT_EQ(sensors->ProgressDiggingSensors().size(), 4u);
    const platform::RaySensor& ray = *sensors->StartDiggingSensors()[0];
    // The spawn point has local height 0 under a root at -0.9, so the ray starts at 1.1 and its
    // length of 5 reaches down to -3.9.
    EXPECT_NEAR(ray.Object().GetTransform().Position().y, -0.9f + 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(ray.Length(), 5.0f);
    EXPECT_EQ(ray.UpdateMode(), platform::SensorUpdateMode::Manual);
    EXPECT_TRUE(sensors->CanMeasure());
}

// Progress is the mean of the four distances from the surface, up or down, divided by the marker's
// depth. With the marker at -1, tops of -0.5, 0.5, 0 and 0 give (0.5 + 0.5) / 4 = 0.25, and a ray
// without ground adds a full 1: (3 * 0.5 + 1) / 4 = 0.625. A mean of 0.996 already reads as 1 and
// as dug out.
TEST_F(DiggingSensors, ProgressIsTheMeanDepthAgainstTheMarker) {
    struct Case {
        const char* what;
        std::array<float, 4> ground;
        float progress;
        bool dugOut;
    };
    const float none = std::nanf("");
    const std::vector<Case> cases{
        {"dug under the start ray only", {-0.5f, 0.0f, 0.0f, 0.0f}, 0.125f, false},
        {"half way everywhere", {-0.5f, -0.5f, -0.5f, -0.5f}, 0.5f, false},
        {"99.6 % everywhere", {-0.996f, -0.996f, -0.996f, -0.996f}, 1.0f, true},
        {"no ground under one ray counts as the marker's depth", {-0.5f, -0.5f, -0.5f, none}, 0.625f, false},
        {"ground raised above the surface counts by its height", {-0.5f, 0.5f, 0.0f, 0.0f}, 0.25f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearScene();
        make(-1.0f);
        groundAt(c.ground);
        sensors->UpdatingSensors = true;
        // A new controller has not waited yet, so these three frames hold one cast, which both
        // sees the start mark and yields the progress.
        cast();
        EXPECT_TRUE(sensors->IsStartedToDig());
        EXPECT_NEAR(sensors->ProgressDiggingValue01(), c.progress, 1e-4f);
        EXPECT_EQ(sensors->IsDagOut(), c.dugOut);
    }
}

// The mark is centred at -0.05 and 0.02 thick, so its top is at -0.04. Ground at 0 stops the start
// ray before the mark; ground at -0.2 lets the ray meet the mark first. Until then the deep ground
// under the other three rays adds nothing.
TEST_F(DiggingSensors, NothingCountsBeforeTheStartRayHasSeenTheMark) {
    make(-1.0f);
    // Dug deep everywhere but under the start ray, which still meets ground above the mark.
    groundAt({0.0f, -0.999f, -0.999f, -0.999f});
    sensors->UpdatingSensors = true;
    engine.RunFrames(20, Frame);
    EXPECT_FALSE(sensors->IsStartedToDig());
    EXPECT_EQ(sensors->ProgressDiggingValue01(), 0.0f);
    EXPECT_FALSE(sensors->IsDagOut());

    groundAt({-0.2f, -0.999f, -0.999f, -0.999f});
    engine.RunFrames(7, Frame);
    EXPECT_TRUE(sensors->IsStartedToDig());
    EXPECT_NEAR(sensors->ProgressDiggingValue01(), (0.2f + 3 * 0.999f) / 4.0f, 1e-4f);

    // Once started it stays started, even when the ground comes back over the start ray.
    groundAt({0.0f, 0.0f, 0.0f, 0.0f});
    engine.RunFrames(7, Frame);
    EXPECT_TRUE(sensors->IsStartedToDig());
    // Before the chest is dug out, progress can fall again: here it follows the ground from about
    // 0.8 back to 0.
    EXPECT_EQ(sensors->ProgressDiggingValue01(), 0.0f) << "untouched ground once started reads 0";
}

// Being dug out latches: refilled ground no longer lowers the progress until Reset() clears it,
// and then the start mark must be seen again.
TEST_F(DiggingSensors, DugOutIsFinalUntilReset) {
    make(-1.0f);
    groundAt(-1.0f);
    sensors->UpdatingSensors = true;
    cast();
    ASSERT_TRUE(sensors->IsDagOut());
    groundAt(0.0f);
    engine.RunFrames(10, Frame);
    EXPECT_TRUE(sensors->IsDagOut());
    EXPECT_EQ(sensors->ProgressDiggingValue01(), 1.0f);

    sensors->Reset();
    EXPECT_FALSE(sensors->IsDagOut());
    EXPECT_EQ(sensors->ProgressDiggingValue01(), 0.0f);
    cast();  // the start ray is cast again and now meets the ground over the mark
    EXPECT_FALSE(sensors->IsStartedToDig());
    EXPECT_FALSE(sensors->IsDagOut());
    EXPECT_EQ(sensors->ProgressDiggingValue01(), 0.0f);
    EXPECT_EQ(sensors->ProgressDiggingSensors().size(), 4u) << "the rays stay";
}

// The wait is checked before the frame's own time is added, so a cast comes on the first frame
// that begins with 0.1 s already waited. Time spent switched off does not count: otherwise the
// first frame after the switch would have cast.
TEST_F(DiggingSensors, RaysAreCastAtMostEveryTenthOfASecondAndOnlyWhileSwitchedOn) {
    make(-1.0f);
    groundAt(-0.5f);
    engine.RunFrames(10, Frame);
    EXPECT_FALSE(sensors->IsStartedToDig()) << "never cast while off";

    sensors->UpdatingSensors = true;
    engine.RunFrames(2, 0.045f);  // waited 0.09 s
    engine.RunFrames(1, 0.02f);   // below 0.1 before this frame: it only waits
    EXPECT_FALSE(sensors->IsStartedToDig());
    engine.RunFrames(1, 0.02f);   // 0.11 s: casts and starts the wait anew
    EXPECT_NEAR(sensors->ProgressDiggingValue01(), 0.5f, 1e-4f);

    groundAt(-0.75f);
    engine.RunFrames(2, Frame);
    EXPECT_NEAR(sensors->ProgressDiggingValue01(), 0.5f, 1e-4f);
    engine.RunFrames(1, Frame);
    EXPECT_NEAR(sensors->ProgressDiggingValue01(), 0.75f, 1e-4f);

    sensors->UpdatingSensors = false;
    groundAt(-0.9f);
    engine.RunFrames(20, Frame);
    EXPECT_NEAR(sensors->ProgressDiggingValue01(), 0.75f, 1e-4f);
}

// A marker at or above the surface leaves no positive depth to divide by, and without progress
// rays there is no mean. Digging can still start, but progress stays 0 however deep the ground is.
TEST_F(DiggingSensors, ALayoutThatCannotMeasureIsReportedAndNeverDugOut) {
    struct Case {
        const char* what;
        float marker;
        int progressRays;
        const char* error;
    };
    const std::vector<Case> cases{
        {"marker on the surface", 0.0f, 4, "ERROR#dsc2markabove; name = Sensors"},
        {"marker above the surface", 0.4f, 4, "ERROR#dsc2markabove; name = Sensors"},
        {"no progress ray", -1.0f, 0, "ERROR#dsc3noprogressray; name = Sensors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearScene();
        platform::LogCapture log;
        make(c.marker, c.progressRays);
        EXPECT_EQ(log.Count(c.error), 1);
        EXPECT_FALSE(sensors->CanMeasure());
        groundAt(-3.0f);
        sensors->UpdatingSensors = true;
        engine.RunFrames(10, Frame);
        EXPECT_TRUE(sensors->IsStartedToDig());
        EXPECT_FALSE(sensors->IsDagOut());
        EXPECT_EQ(sensors->ProgressDiggingValue01(), 0.0f);
    }
}

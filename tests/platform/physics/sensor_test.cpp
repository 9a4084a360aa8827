/*
 * Places boxes around range and ray sensors and checks what the sensors list, in which order, and
 * which detected and lost events they raise. A sensor scans either as the engine runs frames or,
 * in Manual mode, when Pulse is called; tests that need an exact scan count use the latter.
 * Handlers subscribed through record append to a shared journal, so comparing it whole checks both
 * the order and the number of events. The event journal and the sensor's current list are checked
 * separately, because a list can change its order without any event.
 */
#include "physics_fixture.h"

#include "platform/physics/sensor.h"

#include <functional>

using namespace physics_test;

namespace {

// Members are destroyed in reverse order, so the connections go before the journal their handlers
// write to.
struct SensorTest : PhysicsFixture {
    std::vector<std::string> journal;
    Connections connections;

    void record(Sensor& sensor) {
        connections += sensor.OnDetected.Subscribe([this](SceneObject& o, Sensor&) { journal.push_back("detected " + o.Name()); });
        connections += sensor.OnLost.Subscribe([this](SceneObject& o, Sensor&) { journal.push_back("lost " + o.Name()); });
    }
    RaySensor& downRay(const Vector3& position) {
        auto& sensor = object("ray", position).AddComponent<RaySensor>();
        // World space keeps the ray pointing down whatever the rotation of the object that carries
        // it.
        sensor.SetDirection(Vector3(0.0f, -1.0f, 0.0f), Space::World);
        sensor.SetUpdateMode(SensorUpdateMode::Manual);
        return sensor;
    }
};

// Keeps the order of the list, so that comparisons also check the sorting.
std::vector<std::string> names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> out;
    for (auto* o : objects) out.push_back(o->Name());
    return out;
}

}  // namespace

TEST_F(SensorTest, RangeSensorReportsEachObjectOnceWhenFoundAndOnceWhenLost) {
    auto& sensor = object("sensor").AddComponent<RangeSensor>();
    sensor.SetRange(1.0f);
    record(sensor);
    // At 5 the coin starts outside the range of 1, so the first frames find the stall alone.
    auto& coin = box("coin", Vector3(5.0f, 0.0f, 0.0f), Vector3(0.2f), true);
    box("stall", Vector3(0.5f, 0.0f, 0.0f), Vector3(0.5f), true);
    engine.RunFrames(3, FixedStep);
    // Now 0.3 away against the stall's 0.5, the coin is found last but listed first.
    coin.GetTransform().SetPosition(Vector3(-0.3f, 0.0f, 0.0f));
    engine.RunFrames(3, FixedStep);
    EXPECT_EQ(names(sensor.DetectedObjects()), (std::vector<std::string>{"coin", "stall"})) << "nearest first";
    coin.GetTransform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    // Several frames run at each position, so an event repeated by every scan would show up as
    // extra journal lines.
    engine.RunFrames(3, FixedStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"detected stall", "detected coin", "lost coin"}));
    EXPECT_EQ(names(sensor.DetectedObjects()), (std::vector<std::string>{"stall"}));
}

TEST_F(SensorTest, ManualSensorsScanOnlyWhenPulsed) {
    auto& sensor = object("sensor").AddComponent<RangeSensor>();
    sensor.SetUpdateMode(SensorUpdateMode::Manual);
    record(sensor);
    box("box", Vector3(0.0f), Vector3(0.5f));
    engine.RunFrames(5, FixedStep);
    EXPECT_TRUE(journal.empty());
    sensor.Pulse();
    EXPECT_EQ(journal, (std::vector<std::string>{"detected box"}));
    sensor.Pulse();
    EXPECT_EQ(journal.size(), 1u) << "an object still detected is not reported again";
}

TEST_F(SensorTest, SensorIgnoresItsCarrierAndLayersOutsideItsMask) {
    SceneObject& hero = object("hero");
    hero.AddComponent<SphereCollider>();
    auto& sensor = hero.CreateChild("sensor").AddComponent<RangeSensor>();
    // The sensor sits inside the sphere of its own carrier; the ignored root covers the hero's
    // whole hierarchy, not just the sensor's object.
    sensor.SetIgnoredRoot(&hero);
    // The mask holds one bit per layer, so a layer number has to go through LayerBit first.
    sensor.SetDetectLayers(LayerBit(6));
    sensor.SetUpdateMode(SensorUpdateMode::Manual);
    box("wrong layer", Vector3(0.2f, 0.0f, 0.0f), Vector3(0.5f));
    auto& gem = box("gem box", Vector3(-0.2f, 0.0f, 0.0f), Vector3(0.5f), true);
    gem.Object().SetLayer(6);
    sensor.Pulse();
    EXPECT_EQ(names(sensor.DetectedObjects()), (std::vector<std::string>{"gem box"}));
    // The gem box is a trigger and the only thing on the detected layer, so leaving triggers out
    // empties the list. The second Pulse is needed because the list is renewed by a scan.
    sensor.SetDetectsTriggers(false);
    sensor.Pulse();
    EXPECT_TRUE(sensor.DetectedObjects().empty());
}

TEST_F(SensorTest, RaySensorListsHitsBeforeItsObstruction) {
    // Downwards from y = 2 the ray meets the zone from 1.5 to 0.5, the cell from 0 to -1 and the
    // buried box from -1.75 to -2.25. The cell's layer is only in the obstruction mask, so it ends
    // the ray without being listed.
    const int zones = 1, ground = 8;
    auto& zone = box("zone", Vector3(0.0f, 1.0f, 0.0f), Vector3(1.0f), true);
    zone.Object().SetLayer(zones);
    auto& cell = box("cell", Vector3(0.0f, -0.5f, 0.0f), Vector3(1.0f));
    cell.Object().SetLayer(ground);
    auto& buried = box("buried", Vector3(0.0f, -2.0f, 0.0f), Vector3(0.5f), true);
    buried.Object().SetLayer(zones);

    RaySensor& sensor = downRay(Vector3(0.0f, 2.0f, 0.0f));
    sensor.SetDetectLayers(LayerBit(zones));
    sensor.SetObstructedLayers(LayerBit(ground));
    sensor.Pulse();
    EXPECT_EQ(names(sensor.DetectedObjects()), (std::vector<std::string>{"zone"}));
    ASSERT_EQ(sensor.DetectedHits().size(), 1u);
    // The hit point is where the ray enters the zone: its centre at 1 plus half its height, 1.5.
    EXPECT_NEAR(sensor.DetectedHits()[0].point.y, 1.5f, 1e-4f);
    EXPECT_TRUE(sensor.IsObstructed());
    EXPECT_NEAR(sensor.ObstructionPoint().y, 0.0f, 1e-4f);

    // No step runs between this and the Pulse, so a disabled collider must stop blocking rays at
    // once.
    cell.SetEnabled(false);   // dug through: the ray reaches the buried object
    sensor.Pulse();
    EXPECT_EQ(names(sensor.DetectedObjects()), (std::vector<std::string>{"zone", "buried"}));
    EXPECT_FALSE(sensor.IsObstructed());
}

TEST_F(SensorTest, ARayWithOnlyAnObstructMaskMeasuresTheGround) {
    auto ground = GridMesh(10, 1.0f);
    auto& collider = meshGround(ground);
    collider.Object().SetLayer(8);
    RaySensor& sensor = downRay(Vector3(0.0f, 2.0f, 0.0f));
    // With nothing to detect the sensor must still cast for obstructions, which makes it a plain
    // distance probe.
    sensor.SetDetectLayers(NoLayers);
    sensor.SetObstructedLayers(LayerBit(8));
    sensor.Pulse();
    EXPECT_TRUE(sensor.IsObstructed());
    EXPECT_NEAR(sensor.ObstructionPoint().y, 0.0f, 1e-4f);
    EXPECT_TRUE(sensor.DetectedObjects().empty());
    // From y = 2 a ray of 1.5 ends at 0.5, short of the ground at 0.
    sensor.SetLength(1.5f);
    sensor.Pulse();
    EXPECT_FALSE(sensor.IsObstructed()) << "ground beyond reach";
}

TEST_F(SensorTest, DisablingLosesEverythingAndADestroyedObjectDropsOutQuietly) {
    auto& sensor = object("sensor").AddComponent<RangeSensor>();
    record(sensor);
    auto& a = box("a", Vector3(0.1f, 0.0f, 0.0f), Vector3(0.5f));
    box("b", Vector3(-0.2f, 0.0f, 0.0f), Vector3(0.5f));
    engine.RunFrames(1, FixedStep);
    // The destroyed object must leave the list without waiting for a scan and without a lost
    // event; the frame run afterwards shows that none comes late either.
    engine.DestroyImmediate(a.Object());
    EXPECT_EQ(names(sensor.DetectedObjects()), (std::vector<std::string>{"b"}));
    engine.RunFrames(1, FixedStep);
    // Disabling does raise lost for what is still detected, which by now is b alone.
    sensor.SetEnabled(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"detected a", "detected b", "lost b"}));
}

// Scans that find the same objects raise nothing; the list still follows their distances, and
// objects as near as each other keep the order they were found in (the order they were added).
TEST_F(SensorTest, ARangeSensorKeepsItsObjectsNearestFirstAndRaisesOnlyWhatChanged) {
    auto& sensor = object("sensor").AddComponent<RangeSensor>();
    sensor.SetRange(1.5f);
    sensor.SetUpdateMode(SensorUpdateMode::Manual);
    record(sensor);
    auto& a = box("a", Vector3(0.6f, 0.0f, 0.0f), Vector3(0.2f));
    auto& b = box("b", Vector3(-0.6f, 0.0f, 0.0f), Vector3(0.2f));
    auto& c = box("c", Vector3(0.0f, 0.0f, 0.9f), Vector3(0.2f));
    // One row of the table: apply makes the change, a single Pulse follows, then the list and the
    // events of that scan are compared.
    struct Step {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> detected;
        std::vector<std::string> raised;   // since the step before
    };
    const auto at = [&](BoxCollider& box, const Vector3& p) {
        // The capture refers to the collider itself, not to the parameter of at, so it stays valid
        // when the loop calls it later. The position is copied because the argument is a
        // temporary.
        return [&box, p, this] {
            box.GetTransform().SetPosition(p);
            // No step runs before the Pulse, so the move has to be passed on to the physics world
            // by hand.
            physics.SyncTransforms();
        };
    };
    // Distances start at 0.6 for a and b and 0.9 for c. Moving c to 0.3 puts it first; moving b to
    // 0.3 ties them, and b leads because it was added earlier. At 4 a is beyond the range of 1.5,
    // and at 0.1 it is found anew and leads.
    const Step steps[] = {
        {"first scan", [] {}, {"a", "b", "c"}, {"detected a", "detected b", "detected c"}},
        {"nothing", [] {}, {"a", "b", "c"}, {}},
        {"c nearest", at(c, Vector3(0.0f, 0.0f, 0.3f)), {"c", "a", "b"}, {}},
        {"b as near as c", at(b, Vector3(-0.3f, 0.0f, 0.0f)), {"b", "c", "a"}, {}},
        {"a out of range", at(a, Vector3(4.0f, 0.0f, 0.0f)), {"b", "c"}, {"lost a"}},
        {"a back, nearest", at(a, Vector3(0.1f, 0.0f, 0.0f)), {"a", "b", "c"}, {"detected a"}},
        {"nothing again", [] {}, {"a", "b", "c"}, {}},
    };
    for (const Step& s : steps) {
        journal.clear();
        s.apply();
        sensor.Pulse();
        EXPECT_EQ(names(sensor.DetectedObjects()), s.detected) << s.change;
        EXPECT_EQ(journal, s.raised) << s.change;
        EXPECT_TRUE(sensor.DetectsAny()) << s.change;
    }
    // No Pulse follows, so DetectsAny must notice by itself that the objects are gone.
    for (auto* gone : {&a, &b, &c}) engine.DestroyImmediate(gone->Object());
    EXPECT_FALSE(sensor.DetectsAny()) << "what it detected no longer exists";
}

// The gem boxes: which gem-zone cells get one, the hero taking them, and the reached
// cells kept by the save.
#include "game/boosters/gem_box_manager.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/signals/signal_declarations.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include <memory>

namespace Ostrivale::Game::Boosters {
namespace {

// The constructor fills the island and starts a scene but builds no manager. `progress` belongs to
// the fixture and outlives the managers, so it plays the save that passes from one run to the
// next.
class GemBoxManagerTest : public ::testing::Test {
protected:
    GemBoxManagerTest() {
        // Ground on x = 0..5 of row 0; parts: x < 3 is part 0, x >= 3 part 1; (9, 0) has no ground.
        for (int x = 0; x < 6; ++x) {
            island.GroundMarks.push_back({{Cell{x, 0}}, 1});
            island.AidMarks.push_back({{Cell{x, 0}}, x < 3 ? 0 : 1});
        }
        // Cells 0 and 1 fall in part 0 and cell 4 in part 1, which gives the expected amounts of
        // two and one. Cell 9 is marked as gem zone but gets no box.
        for (int x : {0, 1, 4, 9}) island.GemZoneMarks.push_back({{Cell{x, 0}}});
        // The scene needs no content of its own, but one must be active before make(), because the
        // boxes are scene objects.
        engine.RegisterScene("Game", [](platform::Scene&) {});
        engine.StartWithScene("Game");
        DeclareProjectSignals(bus);
        DeclareSceneSignals(bus);
    }

    // Building on demand lets a test change the island first, or start a second manager on the
    // same progress.
    std::unique_ptr<GemBoxManager> make() { return std::make_unique<GemBoxManager>(bus, island, progress, engine); }
    // Looks the box up at the moment of the call. To report a box again after it was taken, a test
    // has to keep the pointer from before.
    void reach(GemBoxManager& boxes, Cell cell) {
        bus.Fire(Signals::SignalHeroInZoneGemBox(platform::Weak<platform::SceneObject>(boxes.GemBoxAt(cell))));
    }

    platform::Engine engine;
    platform::PhysicsWorld& physics = engine.AddModule<platform::PhysicsWorld>();
    platform::SignalBus bus;
    IslandData island;
    StorageData::IslandProgress progress{0};
};

TEST_F(GemBoxManagerTest, OneTriggerPerGemZoneCellOnGround) {
    // Added before make(), so the manager meets the repeated cell while it builds its list. It
    // keeps one box for it and logs one error.
    island.GemZoneMarks.push_back({{Cell{1, 0}}});   // listed twice
    platform::LogCapture log;
    auto boxes = make();
    EXPECT_EQ(boxes->GemBoxPositions(), (std::vector<platform::Vector2Int>{{0, 0}, {1, 0}, {4, 0}}));
    EXPECT_EQ(log.Count("ERROR#GemBoxTwice"), 1);
    EXPECT_FALSE(boxes->IsGemInPos({9, 0})) << "no ground, no box";
    platform::SceneObject* box = boxes->GemBoxAt({4, 0});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Name(), "GemBox");
    EXPECT_EQ(box->Layer(), GemBoxManager::GemBoxLayer);
    EXPECT_EQ(box->GetTransform().Parent()->Object().Name(), "GemBoxCont");
    EXPECT_EQ(box->GetTransform().Position(), platform::Vector3(4, 0, 0));
    auto* collider = box->GetComponent<platform::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_EQ(collider->Size(), platform::Vector3(0.7f));
    // With a size of 0.7 and this centre the trigger reaches from -0.735 to -0.035 in the box's
    // own space, so all of it lies below the cell's origin.
    EXPECT_NEAR(collider->Center().y, -0.385f, 1e-6f);
}

TEST_F(GemBoxManagerTest, TheHeroTakesTheBoxItReachesOnly) {
    auto boxes = make();
    const auto before = boxes->GemBoxPositions();
    std::vector<Cell> started;
    auto connection = boxes->OnHeroStartedToDigGemBox.Subscribe([&](Cell c) { started.push_back(c); });
    ASSERT_EQ(boxes->CalcGemBoxAmount(0), 2);
    ASSERT_EQ(boxes->CalcGemBoxAmount(1), 1);

    // Fetched before the box is reached, because the repeated report below needs the same object
    // once its cell no longer counts as holding a gem.
    platform::SceneObject* box = boxes->GemBoxAt({1, 0});
    platform::Weak<platform::SceneObject> weakBox(box);
    reach(*boxes, {1, 0});
    // No frame has run since the first report. The second one must neither raise the event again
    // nor lower the amount again.
    bus.Fire(Signals::SignalHeroInZoneGemBox(platform::Weak<platform::SceneObject>(box)));   // the sensor repeats
    EXPECT_EQ(started, (std::vector<Cell>{{1, 0}}));
    EXPECT_EQ(boxes->CalcGemBoxAmount(0), 1);
    EXPECT_EQ(boxes->CalcGemBoxAmount(1), 1);
    EXPECT_FALSE(boxes->IsGemInPos({1, 0}));
    EXPECT_EQ(boxes->GemBoxAmount(), 2);
    EXPECT_EQ(before.size(), 3u) << "a list handed out earlier is a copy";

    // Neither an object that is no gem box nor an empty handle may change the amount.
    platform::SceneObject& stranger = engine.ActiveScene()->CreateObject("Stranger");
    bus.Fire(Signals::SignalHeroInZoneGemBox(platform::Weak<platform::SceneObject>(&stranger)));
    bus.Fire(Signals::SignalHeroInZoneGemBox{});
    EXPECT_EQ(boxes->GemBoxAmount(), 2);
    // Expiry is checked after a frame has run, not straight after the signal.
    engine.StepFrame(0.02f);
    EXPECT_TRUE(weakBox.Expired()) << "the reached box is destroyed";
}

TEST_F(GemBoxManagerTest, ReachedBoxesReachTheSaveOnlyWhenItIsWritten) {
    {
        // The inner scope ends the first manager before the save is examined, so it also shows
        // that its destruction does not write the late cell.
        auto boxes = make();
        reach(*boxes, {0, 0});
        bus.Fire(SignalNeedToStorageData{});
        // A second save with nothing newly reached in between must leave the same result.
        bus.Fire(SignalNeedToStorageData{});
        reach(*boxes, {4, 0});   // reached after the last save
    }
    EXPECT_TRUE(progress.DigGroundStoredData().IsPosDugOut({0, 0}));
    EXPECT_FALSE(progress.DigGroundStoredData().IsPosDugOut({4, 0}));
    // Built from the same progress: the saved cell 0 stays away, while cell 4 gets its box back
    // because its dig was never written.
    auto next = make();   // the next start
    EXPECT_EQ(next->GemBoxPositions(), (std::vector<platform::Vector2Int>{{1, 0}, {4, 0}}));
}

}  // namespace
}  // namespace Ostrivale::Game::Boosters

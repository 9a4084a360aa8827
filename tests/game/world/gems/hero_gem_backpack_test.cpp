// The backpack on the hero's back: the grid it fills, the models that mirror the carried
// gems, its room with the booster and reservations, and gems flying into it.
#include "gem_scene.h"

#include "game/hero/hero_gem_backpack.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/runtime/log.h"
#include "platform/scene/templates.h"

#include <set>

namespace Ostrivale::Game::Testing {
namespace {

using platform::Vector3;
using platform::Vector3Int;

// The grid is 2 cells in x, 4 in z and 70 layers in y, 560 in all. Index i maps to x = 1 - i % 2,
// z = 3 - (i % 8) / 2 and y = i / 8, so 559 gives (0, 69, 0): a layer of eight is filled before
// the next one starts.
TEST(BackpackGrid, FillOrderAndPlaces) {
    const auto& order = HeroGemBackpack::FillingOrder();
    ASSERT_EQ(order.size(), 560u);
    // The size alone would not reveal a cell listed twice, which would put two models in one
    // place.
    std::set<std::tuple<int, int, int>> distinct;
    for (const auto& c : order) distinct.insert({c.x, c.y, c.z});
    EXPECT_EQ(distinct.size(), 560u);
    struct Case {
        size_t index;
        Vector3Int cell;
        Vector3 local;
    };
    const Case cases[] = {
        {0, {1, 0, 3}, {0.05f, 0, 0.15f}},   {1, {0, 0, 3}, {-0.05f, 0, 0.15f}}, {2, {1, 0, 2}, {0.05f, 0, 0.05f}},
        {7, {0, 0, 0}, {-0.05f, 0, -0.15f}}, {8, {1, 1, 3}, {0.05f, 0.1f, 0.15f}}, {559, {0, 69, 0}, {-0.05f, 6.9f, -0.15f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(order[c.index], c.cell) << c.index;
        // Cells are 0.1 apart and centred on the root in x and z but not in y: x = (1 - 0.5) * 0.1
        // = 0.05, z = (3 - 1.5) * 0.1 = 0.15, and layer 69 sits at 6.9.
        const Vector3 p = HeroGemBackpack::CellLocalPosition(order[c.index]);
        EXPECT_NEAR(p.x, c.local.x, 1e-6f);
        // Looser than x and z because floats near 6.9 are about 5e-7 apart, so 1e-6 would leave
        // room for only two rounding steps.
        EXPECT_NEAR(p.y, c.local.y, 1e-5f);
        EXPECT_NEAR(p.z, c.local.z, 1e-6f);
    }
}

class BackpackTest : public GemScene {
protected:
    void SetUp() override {
        RegisterBackpackGemTemplates(engine.GetTemplates());
        // The template only builds the objects and sets the backpack root. The backpack gets its
        // services later, through Initialize in spawnRealHero.
        engine.GetTemplates().Register("TestHero", [](platform::SceneObject& root) {
            root.AddComponent<HeroFacade>();
            platform::SceneObject& pack = root.CreateChild("Backpack");
            pack.GetTransform().SetLocalPosition({0, 1, -0.25f});
            root.AddComponent<HeroGemBackpack>().SetBackpackRoot(&pack.GetTransform());
        });
        gemSettings.BackpackGemTemplate.Name = "BackpackGem";
        // One box at the origin cell. Tests that add gems by hand place the hero at (40, 0, 40),
        // out of reach of the gems in it.
        boxes.cells = {{0, 0}};
        start(/*withManager=*/true);
        bus().DeclareSignal<Other::SignalHapticLight>();
        connections += bus().Subscribe<Other::SignalHapticLight>([this] { ++haptics; });
        backpackFactory = std::make_unique<HeroBackpackGem::Factory>(gemSettings, assets);
    }

    HeroGemBackpack& spawnRealHero(Vector3 at, HeroState state = HeroState::Digging) {
        platform::SceneObject* root = engine.Instantiate("TestHero");
        root->GetTransform().SetPosition(at);
        auto* hero = root->GetComponent<HeroFacade>();
        auto* pack = root->GetComponent<HeroGemBackpack>();
        pack->Initialize(bus(), *progress, *backpackFactory, scene().Resolve<Boosters::BoosterManager>(), *curves,
                         inventory);
        HeroFacadeTestAccess::Set(*hero, pack, state, 0);
        // Set last, so whoever finds the hero here finds one whose backpack is already
        // initialized.
        currentHero.hero = hero;
        return *pack;
    }
    StorageData::GemProgress& gems() { return progress->GemProgress(); }
    // Taken from the curves and the current level, so the tests speak of places left and not of a
    // fixed number.
    int capacity() const { return curves->GetBackpackCapacity(inventory.BackpackLevel()); }

    std::unique_ptr<HeroBackpackGem::Factory> backpackFactory;
    int haptics = 0;
    platform::Connections connections;
};

TEST_F(BackpackTest, ModelsMirrorTheCarriedGemsTopDown) {
    HeroGemBackpack& pack = spawnRealHero({40, 0, 40});
    // The models exist before any gem is carried; adding and removing gems shows and hides them.
    ASSERT_EQ(pack.ModelCount(), 560u);
    gems().AddGems(0, 1);
    gems().AddGems(2, 1);
    gems().AddGems(1, 1);
    ASSERT_EQ(pack.ShownGems().size(), 3u);
    EXPECT_EQ(haptics, 3);
    const std::string looks[] = {"GemGreenBackpack", "GemRedBackpack", "GemBlueBackpack"};
    for (size_t i = 0; i < 3; ++i) {
        const auto& shown = pack.ShownGems()[i];
        EXPECT_EQ(shown.Pos, HeroGemBackpack::FillingOrder()[i]);
        HeroBackpackGem* model = shown.BackpackGem.Get();
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->IsShown());
        EXPECT_EQ(model->Material()->Name(), looks[i]);
        EXPECT_EQ(model->GetTransform().LocalPosition(), HeroGemBackpack::CellLocalPosition(shown.Pos));
    }
    // Fetched before the removal, because the entry leaves ShownGems while the model lives on
    // hidden.
    HeroBackpackGem* top = pack.ShownGems()[2].BackpackGem.Get();
    gems().RemoveGems(2);
    ASSERT_EQ(pack.ShownGems().size(), 1u);
    EXPECT_FALSE(top->IsShown());
    // One call removes two gems and the count goes from 3 to 5, so there is a signal for each gem
    // rather than for each call.
    EXPECT_EQ(haptics, 5);
    EXPECT_EQ(pack.NextFreeCell(), HeroGemBackpack::FillingOrder()[1]);
    gems().RemoveGems(1);
    EXPECT_TRUE(pack.ShownGems().empty());
    EXPECT_EQ(haptics, 6);
}

TEST_F(BackpackTest, AHeroSpawnedWithSavedGemsShowsThem) {
    // Added before the hero exists, so no change signal can reach this backpack. Initialize has to
    // build the stack from the progress.
    gems().AddGems(1, 2);
    HeroGemBackpack& pack = spawnRealHero({40, 0, 40});
    ASSERT_EQ(pack.ShownGems().size(), 2u);
    EXPECT_EQ(pack.ShownGems()[1].Level, 1);
    EXPECT_EQ(pack.NextFreeCell(), HeroGemBackpack::FillingOrder()[2]);
}

TEST_F(BackpackTest, GemsBeyondTheStackAreCarriedUnseenAndAimAboveIt) {
    HeroGemBackpack& pack = spawnRealHero({40, 0, 40});
    gems().AddGems(0, 565);
    EXPECT_EQ(pack.ShownGems().size(), 560u);
    // With all 560 cells taken the answer is one past the grid on every axis, a cell in layer 70,
    // which is 0.1 above the last visible layer.
    EXPECT_EQ(pack.NextFreeCell(), Vector3Int(2, 70, 4));
    // The five gems without a model count in the removal too, and the stack must still end up
    // empty.
    gems().RemoveGems(565);
    EXPECT_TRUE(pack.ShownGems().empty());
}

TEST_F(BackpackTest, RoomCountsReservationsAndTheBoosterLiftsTheLimit) {
    HeroGemBackpack& pack = spawnRealHero({40, 0, 40});
    Gem& a = looseGem();
    Gem& b = looseGem();
    // Leaves exactly one place, which the reservation for a then uses up: capacity - 1 carried
    // plus 1 reserved.
    gems().AddGems(0, capacity() - 1);
    EXPECT_FALSE(pack.IsFull());
    pack.TryToReserveGem(a);
    EXPECT_TRUE(pack.IsFull()) << "a gem in flight takes its place";
    pack.TryToReserveGem(b);
    EXPECT_EQ(pack.ReservedCount(), 1) << "refused while full";
    // The load is now capacity + 2. Room is checked when a place is requested, so going over the
    // limit later does not cancel what was granted.
    gems().AddGems(0, 3);
    EXPECT_EQ(pack.ReservedCount(), 1) << "a reservation taken while there was room stays";
    pack.ReleaseFromReserve(b);   // holds none: nothing happens
    EXPECT_EQ(pack.ReservedCount(), 1);
    pack.ReleaseFromReserve(a);
    EXPECT_EQ(pack.ReservedCount(), 0);

    launch(BoosterTag::Backpack);
    EXPECT_FALSE(pack.IsFull());
    // With the booster running there is room, so only the withdrawn permission can refuse this
    // request.
    pack.SetAllowedToReserveGem(false);
    pack.TryToReserveGem(a);
    EXPECT_EQ(pack.ReservedCount(), 0);
}

TEST_F(BackpackTest, ALevelWithoutItsMaterialShowsTheLast) {
    HeroGemBackpack& pack = spawnRealHero({40, 0, 40});
    platform::LogCapture log;
    gems().AddGems(5, 1);
    ASSERT_EQ(pack.ShownGems().size(), 1u);
    // Level 5 lies beyond the known looks, so the gem still gets a model, in the look of level 2,
    // and one error is logged.
    EXPECT_EQ(pack.ShownGems()[0].BackpackGem->Material()->Name(), "GemRedBackpack");
    EXPECT_EQ(log.Count("ERROR#fds98078009sdfjkl NO MATERIAL"), 1);
}

TEST_F(BackpackTest, DugOutGemsFlyInAndFillTheStack) {
    groundSlab({0, 0, 0}, -1.3f, 1.0f);   // the box is dug out below every gem
    HeroGemBackpack& pack = spawnRealHero({0, 0, 0});
    run(2.0f);
    const int carried = gems().TotatGems();
    EXPECT_GE(carried, 6);
    EXPECT_LE(carried, 8);
    // Each gem that arrives must be counted, get a model and give up its reservation, so the three
    // numbers have to agree once the flights are over.
    EXPECT_EQ(static_cast<int>(pack.ShownGems().size()), carried);
    EXPECT_EQ(pack.ReservedCount(), 0);
}

TEST_F(BackpackTest, AFullBackpackLeavesDugOutGemsWaiting) {
    groundSlab({0, 0, 0}, -1.3f, 1.0f);
    HeroGemBackpack& pack = spawnRealHero({0, 0, 0});
    gems().AddGems(0, capacity() - 2);
    run(2.0f);
    // Gems in flight hold places, so several leaving together cannot overshoot: two fit and the
    // rest stay.
    EXPECT_EQ(gems().TotatGems(), capacity());
    int waiting = 0;
    for (Gem* gem : manager().SpawnedGemsAt({0, 0})) waiting += gem->State() == Gem::GemState::DynamicPhysics;
    // The previous test expects at least six gems from this box, and 6 - 2 = 4 of them find no
    // room.
    EXPECT_GE(waiting, 4);
    launch(BoosterTag::Backpack);
    run(2.0f);
    // The manager's list still includes the gems already collected, so its size covers the first
    // two arrivals as well as those that waited.
    EXPECT_EQ(gems().TotatGems(), capacity() - 2 + static_cast<int>(manager().SpawnedGemsAt({0, 0}).size()));
    EXPECT_EQ(pack.ReservedCount(), 0);
}

}  // namespace
}  // namespace Ostrivale::Game::Testing

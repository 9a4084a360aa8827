// Building the island's stalls from the mock-up and the saved records, their lock, and
// their zone events.
#include "stall_scene.h"

#include "platform/signals/connection.h"

namespace Ostrivale::Game::Testing {
namespace {

class StallManagerTest : public StallScene {};

TEST_F(StallManagerTest, EveryStallMarkMakesAStallOfItsKindWithItsPartsId) {
    struct Expect {
        int id;
        StallType type;
        bool open;
    };
    const Expect expected[] = {
        {0, StallType::SellGems, true},
        {1, StallType::UpgradeInventory, true},
        {100, StallType::SellArtifacts, false},
        {101, StallType::SellGems, false},
    };
    ASSERT_EQ(stalls->Stalls().size(), std::size(expected));
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.id);
        Stall& s = stall(e.id);
        EXPECT_EQ(s.GetStallType(), e.type);
        EXPECT_EQ(s.IsOpen(), e.open);
        EXPECT_EQ(s.StallRoot()->ActiveSelf(), e.open);
        EXPECT_EQ(s.Zone()->Object().ActiveSelf(), !e.open);
        EXPECT_EQ(record(e.id).IsUnlocked(), e.open);   // the open ones are unlocked on start
        EXPECT_EQ(s.Object().GetTransform().Parent()->Object().Name(), "StallCont");
    }

}

TEST_F(StallManagerTest, OnlyTheOpenStallWhoseZoneWasEnteredHearsIt) {
    int in0 = 0, out0 = 0, in101 = 0, in1 = 0;
    platform::Connections c;
    c += stall(0).OnHeroInZone.Subscribe([&] { ++in0; });
    c += stall(0).OnHeroOutZone.Subscribe([&] { ++out0; });
    c += stall(1).OnHeroInZone.Subscribe([&] { ++in1; });
    c += stall(101).OnHeroInZone.Subscribe([&] { ++in101; });
    enter(stall(0));
    enter(stall(101));   // locked: not listening
    leave(stall(0));
    EXPECT_EQ(in0, 1);
    EXPECT_EQ(out0, 1);
    EXPECT_EQ(in1, 0);
    EXPECT_EQ(in101, 0);
}

TEST_F(StallManagerTest, AHalfPaidStallKeepsItsRestAcrossARestartAndPayingItOpensIt) {
    // Prices stand once the island's treasures are placed, which its first scene does after
    // the balance is made: read them from a later scene, as a returning player sees them.
    restart();
    const double price = balance->GetPriceOfStall(1, 1);
    record(101).Spend(price - 8.0);
    restart();
    Stall& s = stall(101);
    EXPECT_FALSE(s.IsOpen());
    EXPECT_DOUBLE_EQ(s.RestCost(), 8.0);
    EXPECT_EQ(s.Zone()->CostText(), "<sprite=0>8");

    currencies->General().SetValue(20.0);
    platform::SceneObject& hero = game.Engine().ActiveScene()->CreateObject("TestHeroCoinStart");
    game.RunFrames(1);
    bus->Fire(Signals::SignalHeroInUnlockZone(s.Zone()->UnlockZoneCollider(), &hero.GetTransform()));
    game.RunFrames(3 * 60);
    EXPECT_TRUE(s.IsOpen());
    EXPECT_TRUE(record(101).IsUnlocked());
    EXPECT_NEAR(coins(), 12.0, 1e-6);
    EXPECT_TRUE(s.StallRoot()->ActiveSelf());
    EXPECT_FALSE(s.Zone()->Object().ActiveSelf());

    // Opened once although the zone asked on several frames: one event per entry.
    int entries = 0;
    platform::Connections c;
    c += s.OnHeroInZone.Subscribe([&] { ++entries; });
    enter(s);
    EXPECT_EQ(entries, 1);

    restart();
    EXPECT_TRUE(stall(101).IsOpen());
    EXPECT_DOUBLE_EQ(stall(101).RestCost(), 0.0);
}

TEST_F(StallManagerTest, TheUpgradeStallAsksForItsWindowOnEveryEntry) {
    // The request is what is tested; a game without the upgrade window registered says so.
    game.ExpectErrors("ERROR#fdss98008sdfljk");
    enter(stall(1));
    leave(stall(1));
    enter(stall(1));
    EXPECT_EQ(windows, (std::vector<int>{100, 100}));
}

}  // namespace
}  // namespace Ostrivale::Game::Testing

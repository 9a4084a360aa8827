// In part 1 the hero pays the locked artifact stall open by standing in its pay-in zone and
// then walks into the open stall, which tells the hero's hands about it.
#include "island_walk.h"

#include "game/bridges/unlock_zone.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_current_progress.h"
#include "game/progress/island_part_progress.h"
#include "game/progress/island_progress.h"
#include "game/progress/stall_progress.h"
#include "game/signals/scene_signals.h"
#include "game/stalls/stall.h"
#include "platform/scene/scene_object.h"

#include <gtest/gtest.h>


using namespace Ostrivale::Game;

namespace economy_scenario {
namespace {

constexpr int ArtifactStall = 100;

struct ArtifactStallScenario : IslandScenario<Signals::SignalHeroInArtifactStallZone, Other::SignalHapticFine> {
    Stall& stall() { return StallById(ArtifactStall); }
};

TEST_F(ArtifactStallScenario, PaidOpenByStandingInItsZoneThenEnteredTheStallTellsTheHeroOnce) {
    const double coins = 100.0;
    BootFrom([coins](StorageData::PlayerProgress& save) {
        save.IslandCurrentProgress().IslandProgress().GetIslandPartProgress(1).Unlock();
        save.CurrencyProgressCont().General().SetValue(coins);
    });
    const double price = stall().RestCost();
    ASSERT_GT(price, 0.0);
    ASSERT_FALSE(stall().IsOpen());
    EXPECT_FALSE(stall().StallRoot()->ActiveInHierarchy());

    // West of the booth, in reach of its pay-in zone but not of its counter's zone.
    ASSERT_TRUE(WalkAlong(WayToTheBridge, 5.0f));
    ASSERT_TRUE(WalkAlong({{11.0f, 4.0f}}, 5.0f)) << "over the open bridge";
    ASSERT_TRUE(WalkTo({14.8f, 4.4f}, 3.0f, {}, 0.1f));
    game.RunSeconds(2.2f);
    ASSERT_TRUE(stall().IsOpen()) << "rest " << stall().RestCost();
    EXPECT_NEAR(Coins(), coins - price, 1e-6);
    const auto& record = Island().GetIslandPartProgress(1).StallContProgress().GetStallProgress(0);
    EXPECT_TRUE(record.IsUnlocked());
    EXPECT_NEAR(record.SpentValue(), price, 1e-6);
    EXPECT_TRUE(stall().StallRoot()->ActiveInHierarchy());
    EXPECT_FALSE(stall().Zone()->Object().ActiveInHierarchy());
    EXPECT_EQ(game.Signals().Count<Other::SignalHapticFine>(), 1);
    EXPECT_EQ(game.Signals().Count<Signals::SignalHeroInArtifactStallZone>(), 0);

    // Up to the counter: one report for this stall, whatever the hands hold.
    ASSERT_TRUE(WalkTo({16.0f, 6.0f}, 3.0f, [this] {
        return game.Signals().Count<Signals::SignalHeroInArtifactStallZone>() > 0;
    }));
    game.RunSeconds(0.5f);
    ASSERT_EQ(game.Signals().Count<Signals::SignalHeroInArtifactStallZone>(), 1);
    EXPECT_EQ(game.Signals().All<Signals::SignalHeroInArtifactStallZone>().front().StallId, ArtifactStall);

    Restart();
    EXPECT_TRUE(stall().IsOpen());
    EXPECT_NEAR(Coins(), coins - price, 1e-6);
}

}  // namespace
}  // namespace economy_scenario

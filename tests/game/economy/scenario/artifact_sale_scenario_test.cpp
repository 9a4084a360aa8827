// An artifact of part 0 dug out with the hero's own shovel, taken up by its button, carried
// over the bridge and sold at the artifact stall in part 1: the stall throws the sale out
// as coins, the hero walks them up, the HUD's island progress and the artifact mission
// count the sale.
//
// The shovel digs a pit as deep as the ground with walls steeper than the hero climbs, so a
// hero that digs an artifact out stands in its pit for good; as a player must, the scenario
// starts the game again, and the hero comes back to the pit's rim, where the artifact lies
// uncovered, to take it.
#include "island_walk.h"

#include "game/balance/balance_economy.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_current_progress.h"
#include "game/progress/island_part_progress.h"
#include "game/progress/island_progress.h"
#include "game/progress/stall_progress.h"
#include "game/progress/treasure_progress.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/treasures/artifact.h"
#include "game/treasures/artifact_manager.h"
#include "wexmoorly/utils/text_format.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <stdexcept>

using namespace Ostrivale::Game;

namespace economy_scenario {
namespace {

constexpr const char* ArtifactMission = "sandy_cove_artifact";
using ArtifactState = ::Artifact::ArtifactState;

struct ArtifactSaleScenario : ::testing::Test, IslandWalk {
    void SetUp() override {
        game.Signals().Record<Signals::SignalArtifactHasSold>();
        game.Signals().Record<Signals::SignalSellArtifact>();
        game.Signals().Record<Signals::SignalRequestToSpawnCoinsInDirection>();
        game.Signals().Record<Signals::SignalCollectedCurrency>();
    }
    // The buried artifact of part 0 (the island's treasure zone there is 2..5 x 5..7).
    ::Artifact& startPartArtifact() {
        for (::Artifact* a : game.Get<ArtifactManager>().Artifacts()) {
            const Vector3 p = a->GetTransform().Position();
            if (p.x < 8.5f) return *a;
        }
        throw std::runtime_error("no artifact in part 0");
    }
    Vector2 flat(const ::Artifact& a) {
        const Vector3 p = a.GetTransform().Position();
        return {p.x, p.z};
    }
};

TEST_F(ArtifactSaleScenario, DugOutCarriedOverTheBridgeAndSoldTheCoinsAndTheMissionFollow) {
    // A player who has opened part 1 and its artifact stall (100).
    BootFrom([](StorageData::PlayerProgress& save) {
        StorageData::IslandProgress& island = save.IslandCurrentProgress().IslandProgress();
        island.GetIslandPartProgress(1).Unlock();
        island.GetIslandPartProgress(1).StallContProgress().GetStallProgress(0).Unlock();
    });
    const Vector2 at = flat(startPartArtifact());
    ASSERT_EQ(startPartArtifact().State(), ArtifactState::UnderGround);
    EXPECT_EQ(Text("ArtifactProgress/Counter"), "0 / <color=yellow>2");

    // Round it in dig mode until the shovel has it out.
    ASSERT_TRUE(WalkAlong({ClearOfStalls, at - Vector2{0.0f, 1.5f}}, 6.0f));
    ASSERT_TRUE(WalkTo(at - Vector2{0.0f, 0.5f}, 2.0f, {}, 0.05f));
    game.Tap("Digging");
    const Vector2 round[] = {{0.0f, -0.5f}, {0.5f, 0.0f}, {0.0f, 0.5f}, {-0.5f, 0.0f}};
    for (int step = 0; step < 16 && startPartArtifact().State() == ArtifactState::UnderGround; ++step) {
        WalkTo(at + round[step % 4], 1.0f, {}, 0.05f);
        game.RunSeconds(0.5f);
    }
    ASSERT_EQ(startPartArtifact().State(), ArtifactState::DugOut) << "the shovel digs the artifact out";

    // Again from the start: the dug ground is saved and the artifact lies in its open pit.
    Restart();
    ASSERT_TRUE(WalkAlong({ClearOfStalls, at - Vector2{0.0f, 1.2f}}, 6.0f));
    ASSERT_TRUE(WalkTo(at - Vector2{0.0f, 0.72f}, 2.0f, {}, 0.03f));
    game.RunFrames(2);
    ASSERT_TRUE(Live("PickUpButton")) << "no pick-up button at the pit's rim; the artifact is "
                                      << static_cast<int>(startPartArtifact().State());
    ::Artifact& artifact = startPartArtifact();
    const int level = artifact.Level();
    game.Tap("PickUpButton");
    ASSERT_EQ(artifact.State(), ArtifactState::InHands);
    ASSERT_EQ(Hero().CurrentState(), HeroState::Carrying);

    // Off the rim, over the bridge, up to the stall's counter.
    ASSERT_TRUE(WalkAlong({at - Vector2{0.0f, 1.2f}, {5.0f, 4.6f}, {8.3f, 4.0f}, {11.0f, 4.0f}, {15.0f, 5.0f}}, 6.0f))
        << "the hero stands at " << HeroAt().x << ", " << HeroAt().y;
    ASSERT_TRUE(WalkTo({16.0f, 6.0f}, 3.0f, [this] { return game.Signals().Count<Signals::SignalArtifactHasSold>() > 0; }));
    const Signals::SignalArtifactHasSold sale = game.Signals().All<Signals::SignalArtifactHasSold>().front();
    EXPECT_EQ(sale.StallId, 100);
    ASSERT_EQ(game.Signals().Count<Signals::SignalSellArtifact>(), 1);
    EXPECT_EQ(game.Signals().All<Signals::SignalSellArtifact>().front().Level, level);
    EXPECT_EQ(Hero().CurrentState(), HeroState::Nothing);

    // The count-up, then the coins: 3 to 30 by the sale's worth against a level-0 gem.
    const double ratio = std::clamp(sale.Value / game.Get<BalanceEconomy>().GetAvgRewardForGem(), 0.0, 2.0);
    const int coinsThrown = static_cast<int>(std::floor(3.0 + (30.0 - 3.0) * ratio * 0.5));
    game.RunSeconds(2.0f + static_cast<float>(coinsThrown) / 6.0f + 0.5f);
    const auto& thrown = game.Signals().All<Signals::SignalRequestToSpawnCoinsInDirection>();
    ASSERT_EQ(static_cast<int>(thrown.size()), coinsThrown);
    double thrownValue = 0.0;
    for (const auto& coin : thrown) thrownValue += coin.Value;
    EXPECT_NEAR(thrownValue, sale.Value, 1e-9);

    ASSERT_TRUE(CollectTheCoins(30.0f)) << LyingCoins().size() << " coins were not reached";
    EXPECT_NEAR(Coins(), sale.Value, 1e-9);
    EXPECT_EQ(Text("UIGoodsDisplayItem/Count"), Wexmoorly::Utils::TextFormat::Number(sale.Value, "0"));
    // The sold artifact counts toward the island's target and completes the artifact mission.
    EXPECT_EQ(Island().TreasureProgress().GetAmountOfDugOutArtifacts(), 1);
    EXPECT_EQ(Text("ArtifactProgress/Counter"), "1 / <color=yellow>2");
    EXPECT_TRUE(Mission(ArtifactMission).MissionCompleted());
    EXPECT_EQ(Mission(ArtifactMission).CurrentValue(), "1");
    EXPECT_EQ(Text("Badge/Count"), "1");

    // Sold for good: it is not buried again.
    Restart();
    for (::Artifact* a : game.Get<ArtifactManager>().Artifacts())
        EXPECT_GT(glm::length(flat(*a) - at), 0.5f) << "the sold artifact came back";
    EXPECT_TRUE(Mission(ArtifactMission).MissionCompleted());
    EXPECT_NEAR(Coins(), sale.Value, 1e-9);
}

}  // namespace
}  // namespace economy_scenario

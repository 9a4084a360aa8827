// The real game, headless: the first island's artifacts are dug out, carried and sold,
// and an unsold one lies buried again after a restart.
#include "game/balance/balance_economy.h"
#include "game/signals/project_signals.h"
#include "game/treasures/artifact.h"
#include "game/treasures/artifact_digging_controller.h"
#include "game/ui/ui_progress_bar_in_game.h"
#include "platform/runtime/log.h"

#include "treasure_scenario.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Ostrivale::Game;
using platform::Vector3;
using State = Artifact::ArtifactState;
using Testing::CellSet;

namespace {

// dugOut works on the first artifact in the manager's list and leaves it lying dug out but not
// carried, which is the starting point for the selling and restart tests.
struct ArtifactScenario : Testing::TreasureScenario {
    std::vector<Artifact*> all() { return artifacts().Artifacts(); }
    Artifact& dugOut() {
        Artifact& a = *all().at(0);
        enterZone(a);
        digOver(a, 60);
        game.RunFrames(5);
        // EXPECT and not ASSERT, because the function returns a reference and the ASSERT macros
        // need a void one.
        EXPECT_EQ(a.State(), State::DugOut);
        return a;
    }
};

}  // namespace

TEST(ArtifactSalePrice, SpreadsTheRewardByFivePercentAndKeepsThreeDigits) {
    struct Case {
        double reward;
        float r;
        double price;
    };
    // Before rounding, the rows fit reward * (1 + r / 10) with r from -0.5 to 0.5: 100 with -0.5
    // gives 95. The rounding to three digits shows only above 999, where 1025 becomes 1020.
    const Case cases[] = {
        {100.0, -0.5f, 95.0},  {100.0, 0.5f, 105.0}, {100.0, 0.0f, 100.0},
        {100.0, 0.34f, 103.0},  // 103.4: whole coins only
        {1000.0, 0.25f, 1020.0},  // 1024.99997 -> 1025 -> three digits, halves to even
        {4000.0, -0.25f, 3900.0},  // 3900.00004 -> 3900
    };
    for (const Case& c : cases) EXPECT_EQ(Artifact::SalePrice(c.reward, c.r), c.price) << c.reward << " " << c.r;
}

TEST_F(ArtifactScenario, ADugOutArtifactLiesOutOfTheDetectorsListButStaysWithTheManager) {
    game.Boot();
    ASSERT_FALSE(all().empty()) << "the first island buries artifacts";
    EXPECT_EQ(cellsOf(all()), savedCells(1, false));
    for (Artifact* a : all()) {
        EXPECT_EQ(a->State(), State::UnderGround);
        // Written as the same float subtraction, about -0.8, so that the exact comparison holds.
        EXPECT_EQ(a->GetTransform().Position().y, 0.2f - 1.0f);
    }
    // Counted before the digging and used twice below: the detector's list must lose one entry
    // while the manager's list keeps its full length.
    const std::size_t buried = artifacts().GetCurrentTreasurePositionList().size();
    int changes = 0;
    Artifact& a = *all().at(0);
    connections += a.OnStateChanged.Subscribe([&] { ++changes; });
    auto* bar = a.Object().GetComponentInChildren<UI::UIProgressBarInGame>(true);
    enterZone(a);
    digOver(a, 60);
    game.RunFrames(5);
    EXPECT_EQ(a.State(), State::DugOut);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(artifacts().GetCurrentTreasurePositionList().size(), buried - 1);
    EXPECT_EQ(all().size(), buried);
    // Digging out alone saves nothing for an artifact; its saved mark is set by the sale.
    EXPECT_TRUE(savedCells(1, true).empty()) << "found, not yet sold";
}

TEST_F(ArtifactScenario, EnteringAStallSellsOnlyTheArtifactInHandsAtAPriceNearItsReward) {
    game.Boot();
    Artifact& a = dugOut();
    const platform::Weak<Artifact> weak(&a);
    // The cell is copied now because the artifact is destroyed before the last check, which still
    // needs it.
    const std::pair<int, int> cell{a.CellPosition().x, a.CellPosition().y};
    const double reward = game.Scene().Resolve<BalanceEconomy>().GetRewardOfArtifact(a.Level());
    std::vector<double> sales;
    std::vector<int> stalls, levels;
    connections += bus().Subscribe<Signals::SignalArtifactHasSold>([&](const Signals::SignalArtifactHasSold& s) {
        sales.push_back(s.Value);
        stalls.push_back(s.StallId);
    });
    connections += bus().Subscribe<Signals::SignalSellArtifact>([&](const Signals::SignalSellArtifact& s) {
        levels.push_back(s.Level);
    });

    bus().Fire(Signals::SignalHeroInArtifactStallZone(101));
    EXPECT_TRUE(sales.empty()) << "only dug out, not carried";
    EXPECT_EQ(a.State(), State::DugOut);

    // Sets the state directly, without hands or a pick-up, since the sale depends on the state
    // alone.
    a.SetState(State::InHands);
    bus().Fire(Signals::SignalHeroInArtifactStallZone(101));
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(stalls, std::vector<int>{101});
    EXPECT_EQ(levels, std::vector<int>{a.Level()});
    // The bounds are five percent either way, widened to whole coins: a reward of 110 would allow
    // 104 to 116.
    EXPECT_GE(sales[0], std::floor(reward * 0.95));
    EXPECT_LE(sales[0], std::ceil(reward * 1.05));
    EXPECT_EQ(sales[0], std::nearbyint(sales[0]));
    EXPECT_EQ(savedCells(1, true), CellSet{cell}) << "marked the moment it is sold";
    EXPECT_EQ(a.State(), State::Sold);

    // The artifact is still in the scene while it dissolves and hears this second visit too, but
    // in the Sold state it must not sell again.
    bus().Fire(Signals::SignalHeroInArtifactStallZone(101));
    EXPECT_EQ(sales.size(), 1u) << "sold once";
    game.RunFrames(frames(0.7f));
    EXPECT_TRUE(weak) << "dissolving";
    game.RunFrames(frames(0.2f));
    EXPECT_FALSE(weak) << "gone after its dissolve";
    EXPECT_EQ(cellsOf(all()).count(cell), 0u);
}

TEST_F(ArtifactScenario, AHandlerThatDestroysTheSoldArtifactLeavesTheOthersALiveOne) {
    game.Boot();
    Artifact& a = dugOut();
    const platform::Weak<Artifact> weak(&a);
    std::vector<std::string> seen;
    // This handler destroys the artifact in the middle of the notification. The second one still
    // reads its name, so the object has to stay readable until every subscriber has been called.
    connections += a.OnBeforeDestroyArtifact.Subscribe([&](Artifact& sold) {
        seen.push_back("first " + sold.Name());
        game.Engine().DestroyImmediate(sold.Object());
    });
    connections += a.OnBeforeDestroyArtifact.Subscribe([&](Artifact& sold) { seen.push_back("second " + sold.Name()); });
    // Copied beforehand, as the artifact no longer exists when the expected texts are put
    // together.
    const std::string name = a.Name();
    platform::LogCapture log;
    a.SetState(State::InHands);
    bus().Fire(Signals::SignalHeroInArtifactStallZone(1));
    game.RunFrames(frames(1.0f));
    EXPECT_EQ(seen, (std::vector<std::string>{"first " + name, "second " + name}));
    EXPECT_FALSE(weak);
    // The message after the check is evaluated only when the check fails, so front is never called
    // on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(ArtifactScenario, AnUnsoldDugOutArtifactLiesBuriedAgainAfterARestart) {
    game.Boot();
    Artifact& a = dugOut();
    // Cell and count are copied because the reference to the artifact does not outlive the Quit
    // below.
    const std::pair<int, int> cell{a.CellPosition().x, a.CellPosition().y};
    const std::size_t count = all().size();
    game.Quit();

    game.Boot();
    ASSERT_EQ(all().size(), count);
    for (Artifact* again : all()) {
        if (std::pair<int, int>{again->CellPosition().x, again->CellPosition().y} != cell) continue;
        EXPECT_EQ(again->State(), State::UnderGround);
        return;
    }
    // Reached only if no artifact lies in the remembered cell; the loop returns from the test at
    // the first match.
    ADD_FAILURE() << "the unsold artifact was not placed again";
}

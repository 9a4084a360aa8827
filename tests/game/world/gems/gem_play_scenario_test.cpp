// The real game, headless, on the first island: the hero walks by the stick to the gem
// box nearest its start, takes it, digs it out with the shovel, and the gems it frees
// pop out, fly into the backpack and stack on its back.
#include "gem_play.h"

#include <algorithm>
#include <set>

using namespace gem_play;

namespace {

TEST_F(GemPlay, TheHeroDigsABoxOutAndItsGemsFlyIntoTheBackpack) {
    Start();
    const Cell box = NearestBox();
    const Vector3 boxPoint = CellPoint(box);
    const int boxesOfPart = Boxes().CalcGemBoxAmount(0);
    ASSERT_GT(Flat(HeroPosition(), boxPoint), GemManager::BuryDistance) << "the walk starts out of reach";

    // Walking up: the gems are buried within a spawner period of coming within 2 units.
    double crossed = -1;
    ASSERT_TRUE(WalkTo(boxPoint, 1.5f, 1.0f, 5.0, [&] {
        if (crossed < 0 && Flat(HeroPosition(), boxPoint) < GemManager::BuryDistance) crossed = Now();
        return !Gems().SpawnedGemsAt(box).empty();
    }));
    ASSERT_GE(crossed, 0);
    EXPECT_LE(Now() - crossed, GemManager::SpawnerPeriod + 2 * ov_test::GameHarness::kFrame);
    const std::vector<Gem*> buried = Gems().SpawnedGemsAt(box);
    ASSERT_GE(buried.size(), 6u);
    ASSERT_LE(buried.size(), 8u);
    std::set<std::pair<float, float>> spots;
    for (Gem* gem : buried) {
        const Vector3 p = gem->GetTransform().Position();
        EXPECT_EQ(gem->State(), Gem::GemState::UnderGround);
        EXPECT_EQ(gem->Level, buried.front()->Level) << "one level a burial";
        EXPECT_TRUE(std::fabs(p.y + 0.85f) < 1e-3f || std::fabs(p.y + 0.59f) < 1e-3f) << p.y;
        EXPECT_LE(Flat(p, boxPoint), 0.3f * std::sqrt(2.0f) + 1e-3f);
        EXPECT_GT(GroundTop(p), p.y) << "buried under the ground";
        spots.insert({p.x, p.z + 10.0f * p.y});
    }
    EXPECT_EQ(spots.size(), buried.size()) << "a lattice point each";

    // Stepping onto it: the box is taken within a sensor scan of the hero's gem-box
    // sensor first touching its trigger; its gems stay for the shovel.
    const float reach = game.Get<HeroSettings>().GemBoxSensorRange;
    const Vector3 half(Boosters::GemBoxManager::BoxSize * 0.5f);
    const Vector3 centre = boxPoint + Vector3(0.0f, -half.y * 1.1f, 0.0f);
    double touched = -1;
    ASSERT_TRUE(WalkTo(boxPoint, 0.1f, 1.0f, 3.0, [&] {
        const Vector3 p = HeroPosition();
        if (touched < 0 && glm::length(p - glm::clamp(p, centre - half, centre + half)) < reach) touched = Now();
        return !Boxes().IsGemInPos(box);
    }));
    ASSERT_GE(touched, 0);
    // A scan waits whole frames, and its sensor sees the hero where the last physics step put it.
    EXPECT_LE(Now() - touched, HeroGemBoxTrigger::ScanInterval + 3 * ov_test::GameHarness::kFrame);
    EXPECT_GE(game.Signals().Count<Signals::SignalHeroInZoneGemBox>(), 1);
    EXPECT_EQ(Boxes().CalcGemBoxAmount(0), boxesOfPart - 1);
    EXPECT_EQ(Gems().SpawnedGemsAt(box), buried);

    Tap("Digging");
    ASSERT_EQ(Hero().CurrentState(), HeroState::Digging);
    const int wanted = static_cast<int>(buried.size()) / 2;
    ASSERT_TRUE(DigOut(box, [&] { return Carried().TotatGems() >= wanted; }, 90.0))
        << Carried().TotatGems() << " of " << buried.size() << " collected";
    HoldStick({0.0f, 0.0f});
    // The shovel put away, so no more come out, and the last flights land.
    game.Tap("Detector");
    RunFor(Gem::PhysicsMomentSeconds + Gem::FlightSeconds + 0.1);
    ExpectGemsFreedOnlyFromDugGround();

    // Out of the ground, each waited its physics moment and flew for its flight's time.
    const auto flights = journal.finished();
    const int collected = Carried().TotatGems();
    ASSERT_EQ(static_cast<int>(flights.size()), collected);
    for (const auto* f : flights) {
        ASSERT_TRUE(journal.moments.contains(f->gem));
        EXPECT_GE(journal.moments.at(f->gem), Gem::PhysicsMomentSeconds - 1e-6);
        EXPECT_NEAR(f->ended - f->started, Gem::FlightSeconds, 2.0 * ov_test::GameHarness::kFrame);
        EXPECT_LT(f->startDistance, Gem::PickUpRadius);
        EXPECT_TRUE(std::find(buried.begin(), buried.end(), f->gem) != buried.end());
    }

    // Counted once each, in the gem record and on the hero's back in fill order.
    const auto& signals = game.Signals().All<Signals::SignalCollectedGems>();
    ASSERT_EQ(static_cast<int>(signals.size()), collected);
    for (const auto& s : signals) {
        EXPECT_EQ(s.Amount, 1);
        EXPECT_EQ(s.Level, buried.front()->Level);
    }
    EXPECT_EQ(Carried().GetGemAmount(buried.front()->Level), collected);
    const auto& shown = Backpack().ShownGems();
    ASSERT_EQ(static_cast<int>(shown.size()), collected);
    EXPECT_EQ(game.Signals().Count<Other::SignalHapticLight>(), collected) << "one tick a model";
    for (int i = 0; i < collected; ++i) {
        EXPECT_EQ(shown[i].Pos, HeroGemBackpack::FillingOrder()[i]);
        EXPECT_EQ(shown[i].Level, buried.front()->Level);
        ASSERT_TRUE(shown[i].BackpackGem.Get());
        EXPECT_TRUE(shown[i].BackpackGem->IsShown());
        EXPECT_TRUE(shown[i].BackpackGem->Object().IsDescendantOf(HeroObject()));
    }
    // Each flight ended at the stack's next place as it stood on arrival, where a model
    // showed in the same frame.
    for (const auto* f : flights) EXPECT_LT(f->offModel, 0.02f);

    // What is not collected is still in the box's list, buried or waiting.
    for (Gem* gem : Gems().SpawnedGemsAt(box)) {
        if (gem->State() == Gem::GemState::InPool) continue;
        EXPECT_TRUE(gem->State() == Gem::GemState::UnderGround || gem->State() == Gem::GemState::DynamicPhysics);
    }
}

}  // namespace

namespace {

// A backpack one gem short of full takes one gem; the others come out and wait where
// they lie, the hero standing over them, until the Backpack booster lifts the limit.
TEST_F(GemPlay, AFullBackpackLeavesFreedGemsLyingTillTheBackpackBoosterRuns) {
    Start();
    const int capacity = Capacity();
    Carried().AddGems(1, capacity - 1);   // carried in from earlier digging
    ASSERT_EQ(static_cast<int>(Backpack().ShownGems().size()), capacity - 1);
    const Cell box = NearestBox();
    ASSERT_FALSE(TakeBox(box).empty());
    Tap("Digging");
    ASSERT_TRUE(DigOut(box, [&] { return Carried().TotatGems() == capacity && !Waiting().empty(); }, 90.0))
        << Carried().TotatGems() << " carried, " << Waiting().size() << " waiting";
    EXPECT_TRUE(Backpack().IsFull());

    // Standing on a waiting gem changes nothing while the backpack is full.
    Gem* gem = Waiting().front();
    const Vector3 lying = gem->GetTransform().Position();
    WalkTo(lying, 0.3f, 0.4f, 5.0);
    ASSERT_LT(Flat(HeroPosition(), lying), Gem::PickUpRadius);
    const int collectedSignals = game.Signals().Count<Signals::SignalCollectedGems>();
    RunFor(2.0);
    EXPECT_EQ(gem->State(), Gem::GemState::DynamicPhysics);
    EXPECT_EQ(gem->GetTransform().Position(), lying);
    EXPECT_EQ(Carried().TotatGems(), capacity);
    EXPECT_EQ(Backpack().ReservedCount(), 0);
    EXPECT_EQ(game.Signals().Count<Signals::SignalCollectedGems>(), collectedSignals);

    // The booster as the developer console launches it: the gem flies in past capacity.
    Console("booster.backpack");
    ASSERT_EQ(game.Signals().Count<Signals::SignalLaunchedBooster>(), 1);
    EXPECT_EQ(game.Signals().All<Signals::SignalLaunchedBooster>().front().BoosterTag, Boosters::BoosterTag::Backpack);
    EXPECT_FALSE(Backpack().IsFull());
    RunFor(1.0);
    EXPECT_EQ(gem->State(), Gem::GemState::InPool);
    EXPECT_GT(Carried().TotatGems(), capacity);
    EXPECT_EQ(Backpack().ShownGems().size(), static_cast<size_t>(Carried().TotatGems()));

    // Its time up, the backpack is full again with more than it holds.
    const float time = game.Get<Boosters::BoosterConfigCollection>().GetBoosterConfig(Boosters::BoosterTag::Backpack)->TimeInSeconds;
    HoldStick({0.0f, 0.0f});
    RunFor(time);
    EXPECT_FALSE(game.Get<Boosters::BoosterManager>().IsBoosterLaunched(Boosters::BoosterTag::Backpack));
    EXPECT_TRUE(Backpack().IsFull());
    ExpectGemsFreedOnlyFromDugGround();
}

}  // namespace

namespace {

// A hole dug in place for two seconds does not hold the hero: touching the dug walls does
// not stop its walker, and it steps up walls dug steeper than its slope limit.
TEST_F(GemPlay, TheHeroWalksOutOfAHoleItDug) {
    Start();
    const Vector3 start = HeroPosition();
    Tap("Digging");
    RunFor(2.0);
    ASSERT_LT(HeroPosition().y, start.y - 0.3f) << "the hero stands in its hole";
    Tap("Detector");
    EXPECT_TRUE(WalkTo(start + Vector3(-0.9f, 0.0f, 0.0f), 0.1f, 1.0f, 5.0)) << "still at " << HeroPosition().x << ", "
                                                                              << HeroPosition().y << ", " << HeroPosition().z;
}

}  // namespace

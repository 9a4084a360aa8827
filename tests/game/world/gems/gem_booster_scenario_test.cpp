// The real game, headless, on the first island: the Magnet and GemRush boosters change
// how far gems come from and how a box is filled, as the game launches them.
#include "gem_play.h"

#include <algorithm>
#include <set>
#include <tuple>

using namespace gem_play;

namespace {

// Freed gems left lying under a full backpack; the hero walks off and the backpack is
// emptied (as the gem stall sells it): out of reach they stay, until the Magnet runs.
TEST_F(GemPlay, TheMagnetPullsWaitingGemsFromFourUnitsAway) {
    Start();
    const int capacity = Capacity();
    Carried().AddGems(0, capacity);
    const Vector3 start = HeroPosition();
    const Cell box = NearestBox();
    ASSERT_FALSE(TakeBox(box).empty());
    Tap("Digging");
    ASSERT_TRUE(DigOut(box, [&] { return Waiting().size() >= 2; }, 90.0)) << Waiting().size() << " waiting";
    const std::vector<Gem*> waiting = Waiting();

    Tap("Detector");   // the shovel away: the walk off digs nothing
    const Vector3 boxPoint = CellPoint(box);
    const Vector3 back = glm::normalize(Vector3(start.x - boxPoint.x, 0.0f, start.z - boxPoint.z));
    LiftOutOfTheHole(boxPoint + back * 1.8f);
    ASSERT_TRUE(WalkTo(boxPoint + back * 2.8f, 0.1f));
    for (Gem* gem : waiting) {
        const float d = Flat(HeroPosition(), gem->GetTransform().Position());
        ASSERT_GT(d, Gem::PickUpRadius + 0.2f);
        ASSERT_LT(d, Gem::MagnetPickUpRadius - 0.2f);
    }
    Carried().RemoveGems(capacity);
    RunFor(1.0);
    for (Gem* gem : waiting) EXPECT_EQ(gem->State(), Gem::GemState::DynamicPhysics) << "out of reach without the magnet";

    game.Signals().Record<Boosters::RequestToLaunchBoosterSignal>();
    Bus().Fire(Boosters::RequestToLaunchBoosterSignal(Boosters::BoosterTag::Magnet));
    ASSERT_TRUE(game.Get<Boosters::BoosterManager>().IsBoosterLaunched(Boosters::BoosterTag::Magnet));
    RunFor(1.0);
    for (Gem* gem : waiting) EXPECT_EQ(gem->State(), Gem::GemState::InPool);
    EXPECT_GE(Carried().TotatGems(), static_cast<int>(waiting.size()));
    int pulled = 0;
    for (const auto* f : journal.finished())
        if (std::find(waiting.begin(), waiting.end(), f->gem) != waiting.end()) {
            ++pulled;
            EXPECT_GT(f->startDistance, Gem::PickUpRadius);
            EXPECT_LT(f->startDistance, Gem::MagnetPickUpRadius);
        }
    EXPECT_EQ(pulled, static_cast<int>(waiting.size()));
    ExpectGemsFreedOnlyFromDugGround();
}

// Under GemRush a box gets level-0 gems on every lattice point. Some of the first box's
// gems, collected, are buried again at the next; dug next to but not over, they stay in
// the ground (a reused gem must find the ground over it again).
TEST_F(GemPlay, GemRushFillsTheLatticeAndReusedGemsStayUnderUntouchedGround) {
    Start();
    const Vector3 start = HeroPosition();
    Bus().Fire(Boosters::RequestToLaunchBoosterSignal(Boosters::BoosterTag::GemRush));
    const auto& lattice = Gems().DeltaPositions();
    ASSERT_EQ(lattice.size(), 18u);
    const Cell first = NearestBox();
    const std::vector<Gem*> buried = TakeBox(first);
    ASSERT_EQ(buried.size(), lattice.size());
    std::set<std::tuple<float, float, float>> expected, got;
    for (const Vector3& d : lattice) {
        const Vector3 p = CellPoint(first) + d + Vector3(0.0f, -0.5f, 0.0f);
        expected.insert({p.x, p.y, p.z});
    }
    for (Gem* gem : buried) {
        EXPECT_EQ(gem->Level, 0);
        const Vector3 p = gem->GemStartWorldPosition();
        got.insert({p.x, p.y, p.z});
    }
    EXPECT_EQ(got, expected);

    Tap("Digging");
    ASSERT_TRUE(DigOut(first, [&] { return Carried().TotatGems() >= 6; }, 120.0)) << Carried().TotatGems() << " collected";
    RunFor(0.7);
    std::set<const Gem*> collected;
    for (const auto* f : journal.finished()) collected.insert(f->gem);

    // The next box, approached from the side away from the first hole, to just short of
    // taking it; the hero turned away from it.
    Tap("Detector");
    const Cell next = NearestBox();
    const Vector3 nextPoint = CellPoint(next);
    const Vector3 along = glm::normalize(nextPoint - CellPoint(first));
    Vector3 away(-along.z, 0.0f, along.x);
    if (glm::dot(away, start - nextPoint) < 0.0f) away = -away;
    LiftOutOfTheHole(nextPoint + away * 2.5f);
    ASSERT_TRUE(Gems().SpawnedGemsAt(next).empty()) << "out of the next box's reach";
    // Asked again, the running booster's clock starts over; it is not launched twice.
    Bus().Fire(Boosters::RequestToLaunchBoosterSignal(Boosters::BoosterTag::GemRush));
    EXPECT_EQ(game.Signals().Count<Signals::SignalLaunchedBooster>(), 1);
    ASSERT_TRUE(WalkTo(nextPoint + away * 0.95f, 0.05f));
    ASSERT_TRUE(game.Get<Boosters::BoosterManager>().IsBoosterLaunched(Boosters::BoosterTag::GemRush));
    const std::vector<Gem*> second = Gems().SpawnedGemsAt(next);
    ASSERT_EQ(second.size(), lattice.size());
    HoldStick({away.x * 0.2f, away.z * 0.2f});
    RunFor(0.25);
    HoldStick({0.0f, 0.0f});
    Tap("Digging");
    const Vector3 heroAt = HeroPosition();
    int reusedInReach = 0;
    for (Gem* gem : second)
        if (collected.contains(gem) && Flat(heroAt, gem->GetTransform().Position()) < GemManager::DigOutTestRadius)
            ++reusedInReach;
    ASSERT_GT(reusedInReach, 0) << "a collected gem buried again within the hero's reach";
    const Vector3 digSpot = HeroDiggingController::DigPoint(heroAt, Hero().Forward(), 0.7f);
    RunFor(4.0);

    EXPECT_TRUE(Boxes().IsGemInPos(next)) << "not taken";
    EXPECT_LT(GroundTop(digSpot), -0.3f) << "the hero dug beside the box";
    for (Gem* gem : second) {
        EXPECT_EQ(gem->State(), Gem::GemState::UnderGround);
        EXPECT_GT(GroundTop(gem->GemStartWorldPosition()), gem->GemStartWorldPosition().y);
    }
    ExpectGemsFreedOnlyFromDugGround();
}

}  // namespace

// The gem manager: burial lattice, level rolls, burying and hiding by the hero's distance
// to the boxes, the dig-out budget, collected gems counted, and loops that end with it.
#include "gem_scene.h"

#include "game/treasures/gem_rules.h"
#include "platform/runtime/log.h"

#include <cmath>
#include <set>

namespace Ostrivale::Game::Testing {
namespace {

using State = Gem::GemState;

// Each layer is a 3 by 3 grid with a spacing of 0.26, and layers are the same distance apart. The
// lowest lies at -0.35 times the depth: a depth of 2 starts at -0.7 and fits five layers, hence 45
// points. A depth of 0.2 leaves no layer at all.
TEST(GemRules, BurialLatticeByGroundDepth) {
    struct Case {
        float groundDeep;
        size_t points;
        std::vector<float> layers;
    };
    const Case cases[] = {
        {1.0f, 18, {-0.35f, -0.09f}},
        {2.0f / 7.0f, 9, {-0.1f}},
        {2.0f, 45, {-0.7f, -0.44f, -0.18f, 0.08f, 0.34f}},
        {0.2f, 0, {}},
    };
    for (const Case& c : cases) {
        const auto points = GemRules::BurialLattice(c.groundDeep);
        EXPECT_EQ(points.size(), c.points) << "GroundDeep " << c.groundDeep;
        // Sets reduce the points to their distinct coordinates in ascending order, which is the
        // order the expected layers are written in.
        std::set<float> ys, xs;
        for (const auto& p : points) {
            ys.insert(p.y);
            xs.insert(p.x);
        }
        // Fatal on purpose: with more heights than expected layers, the loop below would index
        // past the end of the list.
        ASSERT_EQ(ys.size(), c.layers.size());
        size_t i = 0;
        for (float y : ys) EXPECT_NEAR(y, c.layers[i++], 1e-5f);
        if (!points.empty()) {
            ASSERT_EQ(xs.size(), 3u);
            EXPECT_NEAR(*xs.begin(), -0.3f, 1e-6f);
            EXPECT_NEAR(*xs.rbegin(), 0.22f, 1e-5f);
        }
    }
}

TEST(GemRules, DigOutTestsPerFrame) {
    // The values match a hundred tests a second, rounded up: 1/30 s gives 3.33 and so 4 tests.
    // Even a very short frame gets one, while a frame of zero length gets none.
    const std::pair<float, int> cases[] = {{1.0f / 30.0f, 4}, {1.0f / 60.0f, 2}, {0.01f, 1}, {0.1f, 10}, {0.0f, 0}, {0.001f, 1}};
    for (const auto& [dt, tests] : cases) EXPECT_EQ(GemRules::DigOutTestsPerFrame(dt), tests) << dt;
}

TEST(GemRules, LevelRollByThePartsShares) {
    struct Case {
        int a, b, c;
        float r;
        int level;
    };
    // The parts are weights that split the range from 0 to 1. With 7, 2 and 1 the cuts lie at 0.7
    // and 0.9, and a roll exactly on a cut goes to the higher level. When all parts are zero the
    // result is level 2.
    const Case cases[] = {{7, 2, 1, 0.0f, 0},  {7, 2, 1, 0.69f, 0}, {7, 2, 1, 0.7f, 1}, {7, 2, 1, 0.89f, 1},
                          {7, 2, 1, 0.9f, 2},  {7, 2, 1, 0.999f, 2}, {0, 0, 10, 0.0f, 2}, {0, 0, 0, 0.0f, 2}};
    for (const Case& c : cases) EXPECT_EQ(GemRules::RollGemLevel(c.a, c.b, c.c, c.r), c.level) << c.r;
}

// SetUp only fills the box list and leaves start() to each test, so that a test can change
// settings first. The boxes stand four units apart, and the tests below place the burial reach
// near two units, so a hero close to one box is out of reach of the next.
class GemManagerTest : public GemScene {
protected:
    void SetUp() override { boxes.cells = {{0, 0}, {4, 0}, {8, 0}}; }
    std::vector<Gem*> gemsAt(Cell cell) { return manager().SpawnedGemsAt(cell); }
};

TEST_F(GemManagerTest, SeededRollsGiveThePartsShares) {
    start();
    // Far from all three boxes, so no burial takes rolls of its own in between.
    spawnHero({50, 0, 50}, HeroState::Digging, 0);
    int levels[3] = {};
    constexpr int ticks = 20000;
    for (int i = 0; i < ticks; ++i) {
        const auto [level, amount] = manager().CalcGemLevelAndAmount();
        ASSERT_GE(amount, 6);
        ASSERT_LE(amount, 8);
        ++levels[level];
    }
    // Over 20000 draws the standard deviation of the 0.7 share is about 0.003, so a tolerance of
    // 0.015 is wide for chance yet still catches wrong weights.
    EXPECT_NEAR(levels[0] / double(ticks), 0.7, 0.015);
    EXPECT_NEAR(levels[1] / double(ticks), 0.2, 0.015);
    EXPECT_NEAR(levels[2] / double(ticks), 0.1, 0.015);

    // With this last value at 2 the shares leave nothing for levels 0 and 1, so each roll has to
    // give 2.
    HeroFacadeTestAccess::Set(*currentHero.hero, backpack, HeroState::Digging, 2);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(manager().CalcGemLevelAndAmount().first, 2);
}

TEST_F(GemManagerTest, NearABoxGemsAreBuriedAndGoBackWhenTheHeroLeaves) {
    start();
    // 2.1 is just outside the reach and 1.9 just inside, which pins the limit between them.
    spawnHero({0, 0, 2.1f}, HeroState::Nothing);
    run(0.3f);
    EXPECT_EQ(manager().GetSpawnedGemsAmount(), 0);

    moveHero({0, 0, 1.9f});
    run(0.1f);
    // Keeps the gem pointers for the end of the test. Hidden gems return to the pool and are not
    // destroyed, so their state can still be read after the box has let them go.
    const auto gems = gemsAt({0, 0});
    ASSERT_GE(gems.size(), 6u);
    ASSERT_LE(gems.size(), 8u);
    std::set<float> heights;
    for (Gem* gem : gems) {
        EXPECT_EQ(gem->State(), State::UnderGround);
        heights.insert(std::nearbyint(gem->GetTransform().Position().y * 100.0f) / 100.0f);
    }
    // The two lattice layers for a depth of 1, lowered by 0.5: -0.35 becomes -0.85 and -0.09
    // becomes -0.59.
    for (float h : heights) EXPECT_TRUE(std::fabs(h + 0.85f) < 1e-4f || std::fabs(h + 0.59f) < 1e-4f) << h;
    EXPECT_EQ(manager().GetSpawnedGemsAmountOnAid(0), static_cast<int>(gems.size()));
    EXPECT_EQ(manager().GetSpawnedGemsAmountOnAid(1), 0);

    moveHero({0, 0, 2.1f});
    run(0.1f);
    EXPECT_EQ(manager().GetSpawnedGemsAmount(), 0);
    for (Gem* gem : gems) EXPECT_EQ(gem->State(), State::InPool);
}

TEST_F(GemManagerTest, AReachedBoxKeepsItsGemsHoweverFarTheHeroGoes) {
    start();
    spawnHero({0.5f, 0, 0}, HeroState::Nothing);
    run(0.1f);
    const size_t buried = gemsAt({0, 0}).size();
    ASSERT_GT(buried, 0u);
    // Taking the cell off the list stands for the box being reached. From then on distance no
    // longer sends its gems back to the pool.
    boxes.cells.erase(boxes.cells.begin());   // the hero reached it
    moveHero({30, 0, 30});
    run(0.5f);
    EXPECT_EQ(gemsAt({0, 0}).size(), buried);
}

TEST_F(GemManagerTest, GemRushFillsTheWholeLatticeWithLevelZero) {
    start();
    // The 2 is the value that yields only level 2 in the roll test, so the level 0 gems below must
    // come from the booster.
    spawnHero({50, 0, 50}, HeroState::Nothing, 2);
    // Launched while the hero is away, since the booster has to be running when the box is filled.
    launch(BoosterTag::GemRush);
    moveHero({4, 0, 0});
    run(0.1f);
    const auto gems = gemsAt({4, 0});
    ASSERT_EQ(gems.size(), 18u);
    std::set<std::tuple<float, float, float>> points;
    for (Gem* gem : gems) {
        EXPECT_EQ(gem->Level, 0);
        const auto p = gem->GemStartWorldPosition();
        points.insert({p.x, p.y, p.z});
    }
    // Eighteen gems with eighteen different positions mean that no point was used twice.
    EXPECT_EQ(points.size(), 18u) << "one gem on every lattice point";
    EXPECT_GE(manager().PoolSize(0), 18u) << "the pool grew on demand";
}

TEST_F(GemManagerTest, AtThirtyFramesASecondFourQueuedGemsAreTestedAFrame) {
    start();
    spawnHero({50, 0, 50}, HeroState::Nothing);
    launch(BoosterTag::GemRush);
    groundSlab({0, 0, 0}, -1.3f, 1.0f);   // dug out below every gem of the box
    // The hero is not digging yet, so the gems stay buried while the box fills, and the count
    // starts with the first frame after the state changes.
    moveHero({0, 0, 0});
    run(0.1f);
    ASSERT_EQ(gemsAt({0, 0}).size(), 18u);
    setHeroState(HeroState::Digging);
    auto popped = [&] {
        int n = 0;
        for (Gem* gem : gemsAt({0, 0})) n += gem->State() != State::UnderGround;
        return n;
    };
    const float dt = 1.0f / 30.0f;
    engine.StepFrame(dt);
    EXPECT_EQ(popped(), 4);
    // The second frame must go on to the next four gems; testing the same ones again would leave
    // the count at 4.
    engine.StepFrame(dt);
    EXPECT_EQ(popped(), 8);
}

TEST_F(GemManagerTest, UntouchedGroundKeepsTheGemsOfAReusedPoolBuried) {
    start();
    spawnHero({50, 0, 50}, HeroState::Digging);
    groundSlab({0, 0, 0}, -1.3f, 1.0f);   // box (0, 0) dug out
    groundSlab({4, 0, 0}, 0.0f, 1.0f);    // box (4, 0) untouched
    moveHero({0, 0, 0});
    run(1.0f);
    auto first = gemsAt({0, 0});
    ASSERT_FALSE(first.empty());
    // Every gem of the first box has to have left the ground, so that the pool later holds gems
    // with a dug-out past.
    for (Gem* gem : first) ASSERT_NE(gem->State(), State::UnderGround);
    boxes.cells = {{0, 0}, {4, 0}};
    moveHero({20, 0, 0});
    run(0.2f);   // box (0, 0) is untouched in this test's list: its gems go back
    moveHero({4, 0, 0});
    run(1.0f);
    const auto second = gemsAt({4, 0});
    ASSERT_FALSE(second.empty());
    // A gem taken from the pool again must be judged by the ground at its new place and not by
    // what it found at the old one.
    for (Gem* gem : second) EXPECT_EQ(gem->State(), State::UnderGround);
}

TEST_F(GemManagerTest, CollectedGemsCountIntoTheIslandsGemProgress) {
    start();
    bus().Fire(Signals::SignalCollectedGems(1, 2));
    bus().Fire(Signals::SignalCollectedGems(0, 1));
    // Each signal adds one at the index given by its first argument; the 2 in the first signal
    // does not add two gems.
    EXPECT_EQ(progress->GemProgress().CopyOfOrderedGemList(), (std::vector<int>{1, 1, 0}));
}

TEST_F(GemManagerTest, FiveBlinkingMaterialsPerLevelOutOfStep) {
    start();
    for (int level = 0; level < 3; ++level) {
        const auto& materials = manager().DugOutMaterials(level);
        ASSERT_EQ(materials.size(), 5u);
        // Compared by pointer: five separate materials are needed for each to blink at its own
        // time.
        std::set<platform::Material*> distinct;
        for (const auto& m : materials) distinct.insert(m.get());
        EXPECT_EQ(distinct.size(), 5u);
    }
    const auto normal = assets.GetMaterial("GemGreenNormal");
    const auto shine = assets.GetMaterial("GemGreenShine");
    // If the two colours were equal, the checks below could not tell a flashing material from a
    // resting one.
    ASSERT_NE(normal->GetColor("_Color"), shine->GetColor("_Color"));
    run(0.03f);   // the first one is mid-flash, the others wait their turn
    const auto& m = manager().DugOutMaterials(0);
    EXPECT_NE(m[0]->GetColor("_Color"), normal->GetColor("_Color"));
    EXPECT_EQ(m[1]->GetColor("_Color"), normal->GetColor("_Color"));
}

TEST_F(GemManagerTest, LoopsAndBlinksEndWithTheScene) {
    start();
    spawnHero({0.5f, 0, 0}, HeroState::Digging);
    run(0.2f);
    // Shows that loops and blinks are running at all, or the zeros at the end would prove nothing.
    ASSERT_GT(timers.ActiveCount(), 0u);
    ASSERT_GT(tweens.ActiveCount(), 0);
    // An empty scene adds no timers or tweens, so whatever is still counted after the switch was
    // left behind by the gem scene.
    engine.RegisterScene("Empty", [](platform::Scene&) {});
    engine.LoadScene("Empty");
    run(0.2f);
    EXPECT_EQ(timers.ActiveCount(), 0u);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(GemManagerTest, AGroundTooShallowForTheLatticeIsLoggedOnce) {
    // Set before start(). At this depth the lattice is empty, as in the table of the first test.
    commonSettings.GroundDeep = 0.2f;
    platform::LogCapture log;
    start();
    spawnHero({0, 0, 0});
    run(0.5f);
    EXPECT_EQ(manager().GetSpawnedGemsAmount(), 0);
    // The hero stands at a box for half a second, so the message must not repeat with each check.
    EXPECT_EQ(log.Count("ERROR#GemLattice"), 1);
}

TEST_F(GemManagerTest, WithoutGemRowsNothingIsBuried) {
    // Emptied before start(), with the hero placed right on a box, so distance cannot be the
    // reason that nothing is buried.
    gemSettings.GemDataList.clear();
    start();
    spawnHero({0, 0, 0});
    run(0.3f);
    EXPECT_EQ(manager().GetSpawnedGemsAmount(), 0);
}

}  // namespace
}  // namespace Ostrivale::Game::Testing

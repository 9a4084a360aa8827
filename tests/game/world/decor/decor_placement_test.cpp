/*
 * Checks which props the decor manager places for an island's marks, which template each gets,
 * which ground material lies under it and how it is turned. Each test describes an island as decor
 * and ground marks, starts the scene on one of the island settings, and reads the props back from
 * the Decor container. Captured log lines tell marks that are skipped quietly from those that
 * report an error.
 */
#include "decor_scene.h"

#include "game/data/game_data_loader.h"

#include <cmath>
#include <numbers>
#include <set>

using namespace Ostrivale::Game;
using platform::LogCapture;
using platform::SceneObject;

namespace {
using DecorPlacement = Testing::DecorScene;

// Works because a placed prop keeps its template's name as its object name.
std::string templateOf(const DecorItem* item) { return item->Object().Name(); }
}  // namespace

TEST_F(DecorPlacement, EveryTreeMarkGetsAPropOnItsCellUnderDecor) {
    LogCapture log;
    start(islandWith({{{0, 0}}, {{3, 1}, DecorMarkTag::Unknown}, {{2, 5}}}, {{{0, 0}, 0}, {{2, 5}, 1}}));
    const auto placed = props();
    ASSERT_EQ(placed.size(), 2u);
    for (DecorItem* item : placed) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(templateOf(item) == "TreeRound" || templateOf(item) == "TreePine") << templateOf(item);
        EXPECT_EQ(item->GetTransform().Position().y, 0.0f);
        EXPECT_EQ(item->GetTransform().LocalScale(), platform::Vector3(1.0f));
    }
    EXPECT_NE(propAt({0, 0}), nullptr);
    EXPECT_NE(propAt({2, 5}), nullptr);
    // The mark tagged Unknown is passed over quietly: it yields no prop here and no error below.
    EXPECT_EQ(propAt({3, 1}), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DecorPlacement, ThePatchTakesTheFirstMaterialOfItsCellsLevel) {
    LogCapture log;
    // Two ground marks on one cell: the first one's level counts.
    start(islandWith({{{0, 0}}, {{1, 0}}, {{2, 0}}}, {{{0, 0}, 0}, {{1, 0}, 2}, {{1, 0}, 0}, {{2, 0}, 7}}));
    EXPECT_EQ(propAt({0, 0})->GroundPatch()->MaterialName(), "GroundSand01");
    // Compared by pointer, so the patch has to use the registry's own material and not a copy of
    // it.
    EXPECT_EQ(propAt({1, 0})->GroundPatch()->SharedMaterial(), assets.GetMaterial("GroundClay01"));
    // Level 7 of three configurations wraps to configuration 1, with the ground-level error.
    EXPECT_EQ(propAt({2, 0})->GroundPatch()->MaterialName(), "GroundMeadow01");
    EXPECT_TRUE(log.Contains("ERROR#dfs98jhkffsddd: lvl = 7; rel lvl = 7"));
}

TEST_F(DecorPlacement, APropOffTheGroundKeepsTheTemplatesPatch) {
    start(islandWith({{{4, 4}}}, {{{0, 0}, 1}}));
    DecorItem* item = propAt({4, 4});
    ASSERT_NE(item, nullptr);
    auto authored = engine.GetTemplates().Build(templateOf(item));
    const platform::MaterialPtr templatePatch = authored->GetComponent<DecorItem>()->GroundPatch()->SharedMaterial();
    EXPECT_EQ(item->GroundPatch()->SharedMaterial(), templatePatch);
    // The only ground mark has level 1, which stands for GroundMeadow01, so this rules out falling
    // back to some other cell's level.
    EXPECT_NE(item->GroundPatch()->SharedMaterial(), assets.GetMaterial("GroundMeadow01"));
}

TEST_F(DecorPlacement, TemplatesArePickedAtRandomAmongTheKindsVariants) {
    std::vector<Mark> marks;
    // With two variants, forty picks make it practically impossible to miss one, and the fixed
    // default seed makes the outcome repeatable.
    for (int x = 0; x < 40; ++x) marks.push_back({{x, 0}});
    start(islandWith(marks, {}));
    std::set<std::string> used;
    for (DecorItem* item : props()) used.insert(templateOf(item));
    EXPECT_EQ(used, (std::set<std::string>{"TreePine", "TreeRound"}));
}

TEST_F(DecorPlacement, WithOneTemplatePerKindAllPropsAlike) {
    std::vector<Mark> marks;
    for (int x = 0; x < 10; ++x) marks.push_back({{x, 0}});
    // Index 1 selects the island whose variant list holds the single name TreePalm.
    start(islandWith(marks, {}), 1);
    std::set<std::string> used;
    for (DecorItem* item : props()) used.insert(templateOf(item));
    EXPECT_EQ(used, (std::set<std::string>{"TreePalm"}));
}

TEST_F(DecorPlacement, AnIslandWithoutTemplatesForTheKindPlacesNothingAndSaysSo) {
    LogCapture log;
    start(islandWith({{{0, 0}}, {{1, 0}}}, {{{0, 0}, 0}}), 2);
    EXPECT_TRUE(props().empty());
    // The error comes once per mark, so two marks on the island with an empty variant list give
    // two lines.
    EXPECT_EQ(log.Count("ERROR#dcr41novariant; type = 1; island = Bare"), 2);
}

// The parameter is the island's index in the shipped data, which replaces the fixture's small JSON
// islands.
struct ShippedIslandDecor : Testing::DecorScene, ::testing::WithParamInterface<int> {};

TEST_P(ShippedIslandDecor, EveryTreeIsPlacedWithoutAnError) {
    auto loaded = Data::LoadGameData(OV_DATA_DIR, AssetNames::MakeDefaultAssetCatalog());
    ASSERT_TRUE(loaded.Ok());
    // Has to come before start(), which binds this collection into the project container.
    islands = loaded.Settings->islandSettingsCollection;
    ASSERT_LT(GetParam(), islands.Amount());
    IslandData island = islands.GetIslandSettings(GetParam()).GetIslandMockup().GetIslandData();
    size_t trees = 0;
    for (const auto& mark : island.DecorMarks) trees += mark.Tag == DecorMarkTag::TreeSimple ? 1 : 0;
    // Capturing begins after the load, so only messages from starting the scene count.
    LogCapture log;
    start(std::move(island), GetParam());
    // Without this an island with no tree marks would pass with nothing placed.
    EXPECT_GT(trees, 0u);
    EXPECT_EQ(props().size(), trees);
    EXPECT_TRUE(log.Errors().empty());
}

// Range leaves out its end, so this runs islands 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Islands, ShippedIslandDecor, ::testing::Range(0, 3));

TEST_F(DecorPlacement, EachTreeTakesItsOwnHeadingInWholeStepsWhileItsPatchStaysSquare) {
    LogCapture log;
    std::vector<Mark> marks;
    for (int x = 0; x < 30; ++x) marks.push_back({{x, 0}});
    start(islandWith(marks, {}));
    engine.StepFrame(1.0f / 60.0f);   // the trees turn as they start
    std::set<int> headings;
    for (DecorItem* item : props()) {
        // Read from the Tree child's local rotation, so turning the whole prop would not satisfy
        // the test. The yaw is measured from +z towards +x in steps of 15 degrees: a yaw of 45
        // gives 3 steps.
        const platform::Vector3 tree = item->Object().FindChild("Tree")->GetTransform().LocalRotation() * platform::math::Forward;
        const float yaw = std::atan2(tree.x, tree.z) * 180.0f / std::numbers::pi_v<float>;
        const float steps = yaw / 15.0f;
        EXPECT_NEAR(steps, std::nearbyint(steps), 1e-3f);
        EXPECT_NEAR(tree.y, 0.0f, 1e-5f);   // upright
        headings.insert(static_cast<int>(std::nearbyint(steps)));
        // The identity rotation: the patch must not turn along with the tree.
        EXPECT_EQ(item->Object().FindChild("Ground")->GetTransform().LocalRotation(), (platform::Quaternion{1, 0, 0, 0}));
    }
    EXPECT_GT(headings.size(), 5u);
    EXPECT_TRUE(log.Errors().empty());
}

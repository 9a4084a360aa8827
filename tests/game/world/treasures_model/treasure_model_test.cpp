/*
 * Checks the rules that all treasures share: names and colours by level, the numbers types are
 * saved under, the cell a treasure sits on, and the ids of collection slots. The treasure tests
 * put a minimal treasure into an engine whose scene is otherwise empty. The slot tests build a
 * collection from three rows with unfit ids, renumber it and read the ids back. The last one loads
 * the shipped data and expects renumbering to change nothing there.
 */
#include "game/data/game_data_loader.h"
#include "game/settings/asset_names.h"
#include "game/treasures/treasure_base.h"
#include "game/treasures/treasure_slot_ids.h"
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

#include <string>

using namespace Ostrivale::Game;

namespace {

// The smallest treasure kind: what chests and artifacts add is theirs.
class TestTreasure final : public CellTreasure {
public:
    TestTreasure(std::string name, int level, Ostrivale::Game::TreasureSize size) : CellTreasure(std::move(name), level), _size(size) {}
    // Leaves name and level at the base class's template values, which TemplateValuesAndTheCell
    // reads.
    TestTreasure() = default;
    Ostrivale::Game::TreasureType TreasureType() const override { return Ostrivale::Game::TreasureType::Chest; }
    Ostrivale::Game::TreasureSize TreasureSize() const override { return _size; }

private:
    Ostrivale::Game::TreasureSize _size = Ostrivale::Game::TreasureSize::OneCell;
};

// The ids 7, 7 and 0 fit neither numbering and one is a duplicate, so a right id in the tests
// below can come from renumbering alone.
std::vector<TreasureSlot> threeRows() {
    return {TreasureSlot(7, {"ChestWood", 0, TreasureType::Chest, TreasureSize::OneCell}),
            TreasureSlot(7, {"ChestIron", 1, TreasureType::Chest, TreasureSize::OneCell}),
            TreasureSlot(0, {"ChestGold", 2, TreasureType::Chest, TreasureSize::OneCell})};
}

}  // namespace

// Names exist for levels 0 to 3. Anything outside falls back to the default instead of failing,
// including -1, the level of a treasure that was never given one.
TEST(TreasureLevelGroups, EveryLevelHasItsNameAndColour) {
    struct Case {
        int level;
        const char* name;
        const char* color;
    };
    const Case cases[] = {
        {-1, "ODD", "#FFFFFF"},       {0, "COMMON", "#7D8B91"}, {1, "UNCOMMON", "#469F57"},
        {2, "RARE", "#1893EC"},       {3, "LEGENDARY", "#A644BF"},
        {4, "ODD", "#F34DFF"},        // the default name, but a colour of its own
        {5, "ODD", "#FFFFFF"},        {1000, "ODD", "#FFFFFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TreasureBase::GetTreasureGroupNameByLevel(c.level), c.name) << c.level;
        EXPECT_EQ(TreasureBase::GetTreasureGroupColorByLevel(c.level), c.color) << c.level;
    }
}

// Saved entries hold these numbers, so swapping them would turn the chests of an existing save
// into artifacts.
TEST(TreasureBaseTest, TypesConvertToTheirSavedNumbersAndBack) {
    EXPECT_EQ(TreasureBase::ConvertTreasureType(TreasureType::Artifact), 1);
    EXPECT_EQ(TreasureBase::ConvertTreasureType(TreasureType::Chest), 2);
    EXPECT_EQ(TreasureBase::ConvertTreasureType(1), TreasureType::Artifact);
    EXPECT_EQ(TreasureBase::ConvertTreasureType(2), TreasureType::Chest);
}

TEST(TreasureBaseTest, TemplateValuesAndTheCell) {
    platform::Engine engine;
    engine.RegisterScene("Game", [](platform::Scene&) {});
    engine.StartWithScene("Game");
    auto& plain = engine.ActiveScene()->CreateObject("plain").AddComponent<TestTreasure>();
    EXPECT_EQ(plain.Name(), "NAME");
    EXPECT_EQ(plain.Level(), -1);
    EXPECT_EQ(plain.CellPosition(), (platform::Vector2Int{0, 0}));

    // The treasure's name and its scene object's name are separate values; giving one leaves the
    // other as it was.
    auto& anchor = engine.ActiveScene()->CreateObject("ArtifactAnchor").AddComponent<TestTreasure>("Giant anchor", 2, TreasureSize::NineCells);
    EXPECT_EQ(anchor.Name(), "Giant anchor");
    EXPECT_EQ(anchor.Object().Name(), "ArtifactAnchor");
    EXPECT_EQ(anchor.Level(), 2);
    EXPECT_EQ(anchor.TreasureSize(), TreasureSize::NineCells);

    // The same object seen through the interface: what is set on the treasure must be read back
    // here, and switching the cell switches the scene object.
    ICell& cell = anchor;
    anchor.SetCellPosition({4, -3});
    EXPECT_EQ(cell.CellPosition(), (platform::Vector2Int{4, -3}));
    cell.SetActive(false);
    EXPECT_FALSE(anchor.Object().ActiveSelf());
    cell.SetActive(true);
    EXPECT_TRUE(anchor.Object().ActiveInHierarchy());
}

// An id is the type's saved number times 1000 plus the row's index, so the second chest row gets 2
// * 1000 + 1 = 2001. The rows given to the artifact collection are marked as chests too, yet they
// get ids from 1000: the collection decides, not the row.
TEST(TreasureSlotIds, RowsAreNumberedByTheCollectionsType) {
    const ChestCollection chests = WithRenumberedSlots(ChestCollection(threeRows()));
    const ArtifactCollectionForIsland artifacts = WithRenumberedSlots(ArtifactCollectionForIsland(threeRows()));
    std::vector<int> chestIds, artifactIds;
    for (const TreasureSlot& s : chests.TreasureSlots()) chestIds.push_back(s.TreasureId());
    for (const TreasureSlot& s : artifacts.TreasureSlots()) artifactIds.push_back(s.TreasureId());
    EXPECT_EQ(chestIds, (std::vector<int>{2000, 2001, 2002}));
    EXPECT_EQ(artifactIds, (std::vector<int>{1000, 1001, 1002}));
    EXPECT_EQ(chests.TreasureSlots()[1].TreasureTemplate().Name, "ChestIron");
}

TEST(TreasureSlotIds, ChangingTheReturnedListLeavesTheCollectionUnchanged) {
    const ChestCollection chests = WithRenumberedSlots(ChestCollection(threeRows()));
    // Held by value, so the swap, the removal and the added row below work on a copy.
    std::vector<TreasureSlot> rows = chests.TreasureSlots();
    std::swap(rows[0], rows[2]);
    rows.pop_back();
    rows.emplace_back(9999, TreasureTemplateRef{"ChestGold"});
    ASSERT_EQ(chests.TreasureSlots().size(), 3u);
    EXPECT_EQ(chests.TreasureSlots()[0].TreasureId(), 2000);
    EXPECT_EQ(chests.TreasureSlots()[2].TreasureTemplate().Name, "ChestGold");
}

TEST(TreasureSlotIds, TheShippedCollectionsFollowTheRule) {
    auto loaded = Data::LoadGameData(OV_DATA_DIR, AssetNames::MakeDefaultAssetCatalog());
    ASSERT_TRUE(loaded.Ok());
    const auto idsOf = [](const TreasureCollection& c) {
        std::vector<int> ids;
        for (const TreasureSlot& s : c.TreasureSlots()) ids.push_back(s.TreasureId());
        return ids;
    };
    // The auto parameter keeps the collection's own type for the renumbering call, since the ids
    // depend on it.
    const auto expectRenumberingKeepsIds = [&](const auto& collection) {
        // Two empty lists would compare equal, so an empty collection has to fail here.
        EXPECT_FALSE(collection.TreasureSlots().empty());
        EXPECT_EQ(idsOf(collection), idsOf(WithRenumberedSlots(collection)));
    };
    expectRenumberingKeepsIds(loaded.Settings->ChestCollection);
    for (const IslandSettings& island : loaded.Settings->islandSettingsCollection.Islands())
        expectRenumberingKeepsIds(island.ArtifactCollection());
}

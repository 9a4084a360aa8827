/*
 * Runs the placement on small painted islands and checks which treasure lands where, in what
 * order, and what is saved and logged. A test sets up a PlacementIsland, calls place and reads the
 * manager's rows, one per part, with entries that pair a cell with a slot. Without saved positions
 * the manager draws cells from the seeded random source and stores them in the progress. With
 * saved positions it rebuilds the rows from those. The property test at the end repeats the first
 * case over 300 seeds.
 */
#include "placement_island.h"

#include "platform/runtime/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace Ostrivale::Game;
using Ostrivale::Game::Testing::PartWish;
using Ostrivale::Game::Testing::PlacementIsland;
using Ostrivale::Game::Testing::rect;
using Ostrivale::Game::Testing::slotOf;
using platform::LogCapture;

namespace {

using Row = TreasurePositionManager::TreasureSpawnData;

// An entry may have no slot, when the saved id is not in the collection any more; it shows up as
// -1 so that its place in the order stays visible.
std::vector<int> idsInOrder(const Row& row) {
    std::vector<int> ids;
    for (const auto& entry : row.DicPosToTreasureSlot) ids.push_back(entry.Slot ? entry.Slot->TreasureId() : -1);
    return ids;
}

std::vector<Cell> cellsOf(const Row& row) {
    std::vector<Cell> cells;
    for (const auto& entry : row.DicPosToTreasureSlot) cells.push_back(entry.Position);
    return cells;
}

const auto ChestA = slotOf(2000, "ChestA", 0, TreasureType::Chest);
// Level 1, so a wish can ask for the big chest without also getting ChestA.
const auto ChestBig = slotOf(2001, "ChestBig", 1, TreasureType::Chest, TreasureSize::NineCells);
const auto ArtifactA = slotOf(1000, "ArtifactA", 0, TreasureType::Artifact);
const auto ArtifactB = slotOf(1001, "ArtifactB", 0, TreasureType::Artifact);

// GoogleTest builds a new fixture for each test, so the island starts with an empty progress.
struct TreasurePlacement : ::testing::Test {
    PlacementIsland island;
};

}  // namespace

TEST_F(TreasurePlacement, TemplatesOfOneLevelAreUsedInTurnArtifactsBeforeChests) {
    island.artifacts = ArtifactCollectionForIsland({ArtifactA, ArtifactB});
    island.chests = ChestCollection({ChestA});
    island.paintPart(0, rect(0, 0, 10, 10));
    island.zone(rect(0, 0, 10, 10));
    // Chests come first in a PartWish, so this asks for two chests and five artifacts. The five
    // are dealt from two templates in turn, A B A B A, and the chests follow although they are
    // listed first.
    island.wishes({PartWish{0, {{0, 2}}, {{0, 5}}}});
    const auto placement = island.place();
    ASSERT_EQ(placement->GetTreasurePositionsData().size(), 1u);
    // All one-cell, so the stable size sort keeps the wished order.
    EXPECT_EQ(idsInOrder(placement->GetTreasurePositionsData()[0]),
              (std::vector<int>{1000, 1001, 1000, 1001, 1000, 2000, 2000}));
}

// Four chests are wished for and the zone has three cells. A try therefore ends one chest short
// and logs it once, which gives ten messages for ten tries, and the result still holds the three
// that fitted.
TEST_F(TreasurePlacement, AZoneTooSmallReportsEveryTryAndKeepsTheLastOfEqualTries) {
    LogCapture log;
    island.chests = ChestCollection({ChestA});
    island.paintPart(0, rect(0, 0, 5, 5));
    island.zone({{1, 1}, {2, 1}, {3, 1}});
    island.wishes({PartWish{0, {{0, 4}}, {}}});
    const auto placement = island.place();
    EXPECT_EQ(log.Count("ERROR#fds9887jsdf"), 10);
    ASSERT_EQ(placement->GetTreasurePositionsData().size(), 1u);
    EXPECT_EQ(placement->GetTreasurePositionsData()[0].DicPosToTreasureSlot.Size(), 3u);
    // Just the three placed chests are saved; the fourth leaves no entry behind.
    EXPECT_EQ(island.progress.TreasureProgress().GetPositionDataList().size(), 3u);
}

TEST_F(TreasurePlacement, AOneCellZoneTakesItsCellAndATwoCellZoneEither) {
    island.chests = ChestCollection({ChestA});
    island.paintPart(0, rect(0, 0, 5, 5));
    island.zone({{3, 2}});
    island.wishes({PartWish{0, {{0, 1}}, {}}});
    EXPECT_EQ(cellsOf(island.place()->GetTreasurePositionsData()[0]), (std::vector<Cell>{{3, 2}}));

    // The shuffle is uniform: over many seeds both cells of a two-cell zone are used.
    island.data.TreasureZoneMarks.clear();
    island.zone({{3, 2}, {1, 4}});
    std::set<std::pair<int, int>> used;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Each seed needs an island without saved positions. On a used one, place would rebuild
        // the first result and the seed would not matter.
        const auto fresh = island.fresh();
        // The manager is a temporary that dies at the end of this statement, so the cell is copied
        // out within it.
        const Cell c = cellsOf(fresh->place(seed)->GetTreasurePositionsData()[0]).at(0);
        used.insert({c.x, c.y});
    }
    // A fair draw would miss one of the two cells in 40 runs about once in 2^39 times, and the
    // fixed seeds make the outcome repeatable.
    EXPECT_EQ(used, (std::set<std::pair<int, int>>{{3, 2}, {1, 4}}));
}

TEST_F(TreasurePlacement, ABigTreasureInAnExactBlockLiesAtItsCentreUnlessASmallOneCameFirst) {
    LogCapture log;
    island.chests = ChestCollection({ChestA, ChestBig});
    island.paintPart(0, rect(0, 0, 8, 8));
    // The zone covers x 4 to 6 and y 2 to 4. A nine-cell treasure is recorded by its centre, and
    // {5, 3} is the one cell here with all eight neighbours inside the zone.
    island.zone(rect(4, 2, 3, 3));
    island.wishes({PartWish{0, {{1, 1}}, {}}});
    EXPECT_EQ(cellsOf(island.place()->GetTreasurePositionsData()[0]), (std::vector<Cell>{{5, 3}}));

    // The small one is placed first on one of the nine cells; the big one then finds no
    // block in any try and is dropped without a word.
    const auto both = island.fresh();
    // The big chest is wished first, but the sort by size puts the one-cell chest ahead of it.
    both->wishes({PartWish{0, {{1, 1}, {0, 1}}, {}}});
    const auto placement = both->place(7);
    const Row& row = placement->GetTreasurePositionsData()[0];
    ASSERT_EQ(row.DicPosToTreasureSlot.Size(), 1u);
    EXPECT_EQ(row.DicPosToTreasureSlot.Entries()[0].Slot->TreasureId(), ChestA.TreasureId());
    // Which of the nine cells the small chest takes depends on the seed, so the test asks only
    // that it lies in the block.
    const auto zone = rect(4, 2, 3, 3);
    EXPECT_NE(std::find(zone.begin(), zone.end(), row.DicPosToTreasureSlot.Entries()[0].Position), zone.end());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TreasurePlacement, MissingLevelsAndZonelessPartsGiveNoRows) {
    struct Case {
        const char* what;
        PartWish wish;
        bool hasZone;
        // Null means that the case must pass without any logged error.
        const char* error;
    };
    const std::vector<Case> cases{
        {"artifact level without a template", PartWish{0, {}, {{7, 1}}}, true, "ERROR#d9899djk"},
        {"chest level without a template", PartWish{0, {{7, 1}}, {}}, true, "ERROR#d9899djk_2"},
        {"rows of amount 0", PartWish{0, {{0, 0}}, {{0, -2}}}, true, nullptr},
        {"a part without treasure-zone cells", PartWish{0, {{0, 2}}, {{0, 1}}}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Log, island and progress are made anew for each case, so an error or a saved position
        // cannot leak into the next one.
        LogCapture log;
        PlacementIsland isl;
        isl.chests = ChestCollection({ChestA});
        isl.artifacts = ArtifactCollectionForIsland({ArtifactA});
        isl.paintPart(0, rect(0, 0, 4, 4));
        if (c.hasZone) isl.zone(rect(0, 0, 4, 4));
        isl.wishes({c.wish});
        const auto placement = isl.place();
        EXPECT_TRUE(placement->GetTreasurePositionsData().empty());
        // With nothing placed, the progress must not be marked as set.
        EXPECT_FALSE(isl.progress.TreasureProgress().ArePositionsSet());
        if (c.error) {
            EXPECT_EQ(log.Count(c.error), 1);
            // Together with the count above this shows that the expected error is the only one.
            EXPECT_EQ(log.Errors().size(), 1u);
        } else {
            EXPECT_TRUE(log.Errors().empty());
        }
    }
}

// The expected list is read from the rows themselves, so the test fixes the order and content of
// the save without depending on which cells were drawn.
TEST_F(TreasurePlacement, TheFirstVisitSavesEveryPlacedTreasureInRowAndMapOrder) {
    island.chests = ChestCollection({ChestA});
    island.artifacts = ArtifactCollectionForIsland({ArtifactA});
    island.paintPart(0, rect(0, 0, 4, 4));
    island.paintPart(3, rect(10, 0, 4, 4));
    island.zone(rect(0, 0, 4, 4));
    island.zone(rect(10, 0, 4, 4));
    // Part 3 is listed before part 0, so an order by part index would differ from the mock-up's
    // order.
    island.wishes({PartWish{3, {{0, 1}}, {{0, 1}}}, PartWish{0, {{0, 2}}, {}}});
    const auto placement = island.place();
    std::vector<std::tuple<int, int, int, int, int>> expected;
    for (const Row& row : placement->GetTreasurePositionsData())
        for (const auto& e : row.DicPosToTreasureSlot)
            expected.emplace_back(static_cast<int>(e.Slot->TreasureTemplate().Type), e.Slot->TreasureId(), row.AidIndex,
                                  e.Position.x, e.Position.y);
    std::vector<std::tuple<int, int, int, int, int>> saved;
    for (const auto* e : island.progress.TreasureProgress().GetPositionDataList()) {
        EXPECT_FALSE(e->DugOut);
        saved.emplace_back(e->TreasureType, e->TreasureId, e->AidIndex, e->StartPos.x, e->StartPos.y);
    }
    EXPECT_EQ(saved, expected);
    // One artifact and one chest in part 3 plus two chests in part 0. Without this check two empty
    // lists would pass as equal.
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(std::get<2>(expected[0]), 3);  // parts in the mock-up's order
    EXPECT_EQ(std::get<0>(expected[0]), 1);  // artifact first
}

TEST_F(TreasurePlacement, ALaterVisitRebuildsFromTheEntriesWithoutTheDugOutOnes) {
    island.chests = ChestCollection({ChestA});
    island.artifacts = ArtifactCollectionForIsland({ArtifactA});
    island.paintPart(0, rect(0, 0, 4, 4));
    island.zone(rect(0, 0, 4, 4));
    // The three parts wish for nothing, so whatever appears in the rows can come from the saved
    // entries alone.
    island.wishes({PartWish{0, {}, {}}, PartWish{1, {}, {}}, PartWish{2, {}, {}}});
    // An entry is the type's number, the slot id, the part index and the cell.
    island.progress.TreasureProgress().SetPositionDataList({
        {2, 2000, 0, {1, 1}},
        {1, 1000, 0, {2, 2}},
        {2, 2000, 2, {3, 3}},
        {1, 1999, 2, {0, 3}},  // a row that the collection no longer has
    });
    // The entry is found by its cell, so this marks the first chest, the one at {1, 1}.
    island.progress.TreasureProgress().MarkAsDugOut({1, 1});
    int changes = 0;
    // Subscribed after the setup above, so the counter sees only changes made by the rebuild.
    platform::Connection c = island.progress.TreasureProgress().OnProgressChanged.Subscribe([&] { ++changes; });

    const auto placement = island.place();
    const auto& rows = placement->GetTreasurePositionsData();
    ASSERT_EQ(rows.size(), 3u);  // every part of the mock-up, also the empty one
    EXPECT_EQ(rows[0].AidIndex, 0);
    EXPECT_EQ(idsInOrder(rows[0]), (std::vector<int>{1000}));
    EXPECT_TRUE(rows[1].DicPosToTreasureSlot.Empty());
    // The id 1999 has no slot in the collection, yet its cell stays in the row as an entry without
    // a slot.
    EXPECT_EQ(idsInOrder(rows[2]), (std::vector<int>{2000, -1}));
    EXPECT_EQ(cellsOf(rows[2]), (std::vector<Cell>{{3, 3}, {0, 3}}));
    // What a treasure kind's manager makes: its own slots over every part, without the slotless entry.
    const auto slotsOf = [&](TreasureType type) {
        std::vector<std::pair<Cell, int>> out;
        placement->ForEachSlotOf(type, [&](Cell cell, const TreasureSlot& slot) { out.emplace_back(cell, slot.TreasureId()); });
        return out;
    };
    EXPECT_EQ(slotsOf(TreasureType::Chest), (std::vector<std::pair<Cell, int>>{{{3, 3}, 2000}}));
    EXPECT_EQ(slotsOf(TreasureType::Artifact), (std::vector<std::pair<Cell, int>>{{{2, 2}, 1000}}));
    // Rebuilding only reads: it reports no change, and all four entries stay saved, the dug-out
    // one included.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(island.progress.TreasureProgress().GetPositionDataList().size(), 4u);
}

TEST_F(TreasurePlacement, TheSameSeedPlacesAlike) {
    island.chests = ChestCollection({ChestA, ChestBig});
    island.artifacts = ArtifactCollectionForIsland({ArtifactA, ArtifactB});
    island.paintPart(0, rect(0, 0, 12, 12));
    island.zone(rect(0, 0, 12, 12));
    island.wishes({PartWish{0, {{0, 3}, {1, 2}}, {{0, 4}}}});
    // The second island has a progress of its own, so b is really drawn again and not read back
    // from what a saved.
    const auto again = island.fresh();
    const auto a = island.place(99);
    const auto b = again->place(99);
    // Cells and ids are compared separately, since equal cells could still hold different
    // treasures.
    EXPECT_EQ(cellsOf(a->GetTreasurePositionsData()[0]), cellsOf(b->GetTreasurePositionsData()[0]));
    EXPECT_EQ(idsInOrder(a->GetTreasurePositionsData()[0]), idsInOrder(b->GetTreasurePositionsData()[0]));
}

// Over many seeds and a ragged two-part island: no two treasures share a cell, and every
// cell of a big treasure's block is a treasure-zone cell of its own part.
TEST(TreasurePlacementProperty, TreasuresNeverOverlapAndBlocksStayInTheirPartsZone) {
    // All templates are level 0, so a wish takes the two sizes in turn: three chests become Chest,
    // Big, Chest.
    const auto chest = slotOf(2000, "Chest", 0, TreasureType::Chest);
    const auto big = slotOf(2001, "Big", 0, TreasureType::Chest, TreasureSize::NineCells);
    const auto artifact = slotOf(1000, "Artifact", 0, TreasureType::Artifact, TreasureSize::NineCells);
    const auto smallArtifact = slotOf(1001, "SmallArtifact", 0, TreasureType::Artifact);
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        LogCapture log;  // running out of room is allowed and logged
        PlacementIsland island;
        island.chests = ChestCollection({chest, big});
        island.artifacts = ArtifactCollectionForIsland({artifact, smallArtifact});
        // A random source apart from the island's own, so the zone's shape changes with the seed
        // without using up the draws for the placement.
        platform::RandomSource shape(seed * 7919);
        std::map<std::pair<int, int>, int> partOf;
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 9; ++y) {
                // Columns 0 to 7 are part 0 and columns 8 to 15 part 1, 72 cells each, with a
                // shared border that a block could reach across.
                const int part = x < 8 ? 0 : 1;
                island.paintPart(part, {{x, y}});
                partOf[{x, y}] = part;
                // Cells left out here become holes that no block may cover.
                if (shape.Range(0, 10) < 8) island.zone({{x, y}});  // a ragged zone
            }
        std::set<std::pair<int, int>> zone;
        for (const auto& m : island.data.TreasureZoneMarks) zone.insert({m.Position.x, m.Position.y});
        island.wishes({PartWish{0, {{0, 3}}, {{0, 2}}}, PartWish{1, {{0, 2}}, {{0, 3}}}});

        const auto placement = island.place(seed);
        // One set for both parts, so a clash between them would show up as well.
        std::set<std::pair<int, int>> taken;
        for (const Row& row : placement->GetTreasurePositionsData()) {
            for (const auto& e : row.DicPosToTreasureSlot) {
                // Fatal on purpose, because the slot is dereferenced right below.
                ASSERT_TRUE(e.Slot.has_value());
                std::vector<Cell> occupied{e.Position};
                if (e.Slot->TreasureTemplate().Size == TreasureSize::NineCells) {
                    // The offsets are applied to the centre and give the whole block. Keeping the
                    // first entry as well would count the centre twice and report it as shared.
                    occupied.clear();
                    for (const Cell& o : TreasurePositionManager::NineSizeDeltaPosList())
                        occupied.push_back({e.Position.x + o.x, e.Position.y + o.y});
                }
                for (const Cell& c : occupied) {
                    const std::pair<int, int> key{c.x, c.y};
                    EXPECT_TRUE(zone.contains(key)) << c.x << "," << c.y;
                    // Catches a block that crosses the border, for example one with its centre at
                    // x = 7, which would reach into part 1 at x = 8.
                    EXPECT_EQ(partOf.at(key), row.AidIndex);
                    // insert reports false when the cell is already in the set, that is, when
                    // another treasure lies there.
                    EXPECT_TRUE(taken.insert(key).second) << "shared cell " << c.x << "," << c.y;
                }
            }
        }
    }
}

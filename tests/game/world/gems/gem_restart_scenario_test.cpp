// The real game, headless, on the first island: what a dig at a gem box leaves after the
// game is quit (it saves) and started again on the same save.
#include "gem_play.h"

#include <algorithm>

using namespace gem_play;

namespace {

TEST_F(GemPlay, CarriedGemsAndReachedBoxesOutliveARestart) {
    Start();
    const Cell box = NearestBox();
    ASSERT_FALSE(TakeBox(box).empty());
    Tap("Digging");
    ASSERT_TRUE(DigOut(box, [&] { return Carried().TotatGems() >= 2; }, 90.0));
    RunFor(1.0);
    const std::vector<int> carried = Carried().CopyOfOrderedGemList();
    const std::vector<Cell> remaining = Boxes().GemBoxPositions();
    ASSERT_TRUE(std::find(remaining.begin(), remaining.end(), box) == remaining.end());
    game.Quit();

    Start();
    EXPECT_EQ(Boxes().GemBoxPositions(), remaining) << "the reached box is gone, the others stand";
    EXPECT_TRUE(game.Get<StorageData::IslandProgress>().DigGroundStoredData().IsPosDugOut(box));
    EXPECT_EQ(Carried().CopyOfOrderedGemList(), carried);
    const auto& shown = Backpack().ShownGems();
    ASSERT_EQ(shown.size(), carried.size()) << "the backpack shows the saved gems";
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].Level, carried[i]);
        EXPECT_EQ(shown[i].Pos, HeroGemBackpack::FillingOrder()[i]);
        ASSERT_TRUE(shown[i].BackpackGem.Get());
        EXPECT_TRUE(shown[i].BackpackGem->IsShown());
    }

    // Nothing is buried at the reached cell again, however near the hero comes.
    const Vector3 boxPoint = CellPoint(box);
    ASSERT_TRUE(WalkTo(boxPoint, 1.6f));
    RunFor(0.5);
    EXPECT_LT(Flat(HeroPosition(), boxPoint), GemManager::BuryDistance);
    EXPECT_TRUE(Gems().SpawnedGemsAt(box).empty());
}

}  // namespace

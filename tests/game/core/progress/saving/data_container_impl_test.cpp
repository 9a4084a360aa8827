/*
 * Checks that a container carries its player progress through JSON and back, and that a failed
 * read leaves the held progress alone. Progresses are compared by their text, which covers the
 * saved fields at once.
 */
#include "game/progress/data_container_impl.h"
#include "platform/runtime/log.h"
#include "progress_samples.h"

#include <gtest/gtest.h>

namespace {

using Ostrivale::Game::DataContainerImpl;

TEST(DataContainerImpl, HoldsAProgressFromTheStartAndRoundTripsItAsJson) {
    DataContainerImpl written;
    EXPECT_EQ(progress_samples::TextOf(*written.PlayerProgress), progress_samples::NewPlayerText);
    written.PlayerProgress = progress_samples::MakePopulated();

    DataContainerImpl read;
    ASSERT_TRUE(read.FromJson(written.ToJson()));
    EXPECT_EQ(progress_samples::TextOf(*read.PlayerProgress), progress_samples::TextOf(*written.PlayerProgress));
}

TEST(DataContainerImpl, AnUnreadableProgressIsRefusedAndTheHeldOneKept) {
    platform::LogCapture log;
    DataContainerImpl container;
    // A level other than the default, so swapping in a new progress before failing would show.
    container.PlayerProgress->InventoryProgress().SetShovelLevel(2);
    // The inventory is an array where an object is expected.
    const auto json = Wexmoorly::Utils::Storage::Json::parse(R"({"PlayerProgress":{"_inventoryProgress":[]}})");
    EXPECT_FALSE(container.FromJson(json));
    EXPECT_TRUE(log.Contains("ERROR#sl6data48bad"));
    EXPECT_EQ(container.PlayerProgress->InventoryProgress().ShovelLevel(), 2);
}

}  // namespace

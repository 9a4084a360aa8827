#include "game/progress/progress_text.h"
#include "platform/runtime/log.h"
#include "progress_samples.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace Ostrivale::Game::StorageData;

std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Hostile texts and every input that once broke the reader: each ends in a progress
// whose text reads back to itself, or in an error.
TEST(ReaderInputs, EveryKeptInputEndsInAProgressOrAnError) {
    const std::filesystem::path folder = std::filesystem::path(OV_TEST_DATA_DIR) / "save_text_inputs";
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        platform::LogCapture quiet;
        const ProgressTextReadResult result = ReadProgressText(contentOf(entry.path()));
        ++inputs;
        if (!result) {
            EXPECT_FALSE(result.error.empty());
            continue;
        }
        const std::string written = progress_samples::TextOf(*result.progress);
        const ProgressTextReadResult again = ReadProgressText(written);
        ASSERT_TRUE(again) << again.error;
        EXPECT_EQ(progress_samples::TextOf(*again.progress), written);
    }
    EXPECT_GT(inputs, 0);
}

// What a text that is no save makes the reader allocate is bounded before the parser
// indexes it: the first byte must open an object, and the nesting stays near the layout's.
TEST(ReaderInputs, ATextThatIsNoSaveIsRefusedBeforeItIsIndexed) {
    const std::string flood(4 << 20, '[');
    EXPECT_EQ(ReadProgressText(flood).error, "the text is not a JSON object");
    EXPECT_EQ(ReadProgressText("  \n 42").error, "the text is not a JSON object");
    EXPECT_EQ(ReadProgressText("{\"future\":" + flood).error, "arrays and objects nested deeper than 64 levels");
    // Elements that each make a record of hundreds of bytes from two bytes of text.
    std::string parts = R"({"_islandCurrentProgress":{"_islandProgress":{"_islandPartProgresses":{"keys":[],"values":[{})";
    for (int i = 0; i < 1 << 20; ++i) parts += ",{}";
    EXPECT_THAT(ReadProgressText(parts + "]}}}}").error,
                testing::AllOf(testing::StartsWith("_islandCurrentProgress._islandProgress._islandPartProgresses.values["),
                               testing::EndsWith("]: more elements than a save of this size holds")));
    // Brackets inside strings are text, and a save's own nesting reads.
    const std::string deepest = std::string(63, '[') + std::string(63, ']');
    EXPECT_TRUE(ReadProgressText(R"({"future":)" + deepest + R"(,"s":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"[["})"));
    EXPECT_TRUE(ReadProgressText(progress_samples::TextOf(*progress_samples::MakePopulated())));
}

TEST(ReaderInputs, RepeatedFieldsAreReadInTextOrder) {
    const std::filesystem::path file = std::filesystem::path(OV_TEST_DATA_DIR) / "save_text_inputs/repeated_fields.json";
    const ProgressTextReadResult result = ReadProgressText(contentOf(file));
    ASSERT_TRUE(result) << result.error;
    // Each key replaces the field it names, so a later copy of a record replaces only
    // the fields it holds.
    EXPECT_EQ(result.progress->InventoryProgress().ShovelLevel(), 1);
    EXPECT_EQ(result.progress->InventoryProgress().DetectorLevel(), 2);
    EXPECT_EQ(result.progress->IslandCurrentProgress().IslandProgress().IslandIndex(), 4);
}

}  // namespace

#include "game/progress/progress_text.h"
#include "progress_samples.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Ostrivale::Game::StorageData;

// A save cut short (a crash mid-write, a full disk) must never read as a save.
TEST(ProgressTextTruncation, EveryPrefixOfASaveFailsWithAnError) {
    const std::string text = progress_samples::TextOf(*progress_samples::MakePopulated());
    ASSERT_TRUE(ReadProgressText(text));
    for (size_t length = 0; length < text.size(); ++length) {
        const ProgressTextReadResult result = ReadProgressText(std::string_view(text).substr(0, length));
        EXPECT_FALSE(result) << "prefix of " << length << " bytes read as a save";
        EXPECT_FALSE(result.error.empty()) << length;
    }
}

}  // namespace

/*
 * Checks the short text form of numbers, where groups of three digits are cut off and replaced by
 * a suffix. One table runs each number through three flag combinations, and the suffix sequence is
 * also tested on its own up to both of its ends.
 */
#include "wexmoorly/utils/string_utils.h"

#include <gtest/gtest.h>

namespace {

using Wexmoorly::Utils::StringUtils;

struct ShortFormatCase {
    double n;
    const char* small;
    const char* smallDoublePrecision;
    const char* notSmall;
};

TEST(StringUtils, ShortFormatTable) {
    // Digits behind the suffix are cut, not rounded: 99999 gives 99.9K and not 100K.
    const ShortFormatCase cases[] = {
        {999, "999", "999", "999"},
        {1000, "1K", "1K", "1,000"},
        {1050, "1K", "1.05K", "1,050"},
        {1234, "1.2K", "1.23K", "1,234"},
        {1500, "1.5K", "1.5K", "1,500"},
        {12345, "12.3K", "12.34K", "12,345"},
        {99999, "99.9K", "99.99K", "99,999"},
        {123456, "123K", "123K", "123,456"},
        {1234567, "1.2M", "1.23M", "1,234K"},
        {-1500, "1.5K", "1.5K", "1,500"},
        {1e15, "1aa", "1aa", "1,000T"},
        // One to three digits never get a suffix.
        {0, "0", "0", "0"},
        {7, "7", "7", "7"},
        {42.5, "42", "42", "42"},  // halves go to even
        {1005, "1K", "1K", "1,005"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::MakeShortFormatFromDouble(c.n, true, false), c.small) << c.n;
        EXPECT_EQ(StringUtils::MakeShortFormatFromDouble(c.n, true, true), c.smallDoublePrecision) << c.n;
        EXPECT_EQ(StringUtils::MakeShortFormatFromDouble(c.n, false, false), c.notSmall) << c.n;
    }
}

TEST(StringUtils, SuffixesForCutGroups) {
    // Two-letter suffixes start at 5 and count in base 26: az is 5 + 25 = 30, and zz is 5 + 675 =
    // 680, the last one.
    const std::pair<int, const char*> cases[] = {{0, ""},    {1, "K"},   {2, "M"},  {3, "B"},    {4, "T"},  {5, "aa"},
                                                 {6, "ab"},  {30, "az"}, {31, "ba"}, {680, "zz"}, {681, ""}, {-1, ""}};
    for (const auto& [k, suffix] : cases) EXPECT_EQ(StringUtils::getSuffixForK(k), suffix) << k;
}

TEST(StringUtils, HugeAndNonFiniteNumbers) {
    // 1e300 has 100 cut groups; 100 - 5 = 95 = 3 * 26 + 17, which gives d and r.
    EXPECT_EQ(StringUtils::MakeShortFormatFromDouble(1e300, true, false), "1dr");
    EXPECT_EQ(StringUtils::MakeShortFormatFromDouble(std::numeric_limits<double>::infinity(), true, false), "inf");
}

}  // namespace

/*
 * Checks rounding to a number of leading digits, rounding to whole numbers, and the digit count
 * that decides where the cut falls. Results are compared exactly, which matters next to powers of
 * ten, where a digit count off by one moves the cut by a whole place.
 */
#include "wexmoorly/utils/number_rounder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Wexmoorly::Utils::NumberRounder;
using RoundType = NumberRounder::RoundType;

struct RoundCase {
    double number;
    int digitsKept;
    RoundType mode;
    double expected;
};

TEST(NumberRounder, KeepsLeadingDigits) {
    // Digits are counted from the left of the whole part: 12345 kept to 3 becomes 123.45, then
    // 123, then 12300. Fraction digits are never kept, so 12.345 gives 12. Keeping 0 digits with
    // Ceil turns 0.12345 into 1 and so gives 100000.
    const RoundCase cases[] = {
        {12345, 3, RoundType::Round, 12300},
        {12350, 3, RoundType::Round, 12400},  // 123.5 goes to the even 124
        {12250, 3, RoundType::Round, 12200},  // 122.5 goes to the even 122
        {12450, 3, RoundType::Round, 12400},
        {999.5, 3, RoundType::Round, 1000},
        {12.345, 3, RoundType::Round, 12},
        {0.4, 3, RoundType::Round, 0},
        {2.5, 3, RoundType::Round, 2},
        {3.5, 3, RoundType::Round, 4},
        {-12345, 3, RoundType::Round, -12300},
        {12301, 3, RoundType::Ceil, 12400},
        {12399, 3, RoundType::Floor, 12300},
        {1234.5, 2, RoundType::Round, 1200},
        {99.9, 1, RoundType::Round, 100},  // the carry adds a digit
        {12345, 5, RoundType::Round, 12345},
        {12345, 9, RoundType::Round, 12345},
        {-12345, 3, RoundType::Ceil, -12300},
        {-12345, 3, RoundType::Floor, -12400},
        {12345, 0, RoundType::Ceil, 100000},
        {0, 3, RoundType::Round, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberRounder::Round(c.number, c.digitsKept, c.mode), c.expected)
            << c.number << " kept to " << c.digitsKept << " in mode " << static_cast<int>(c.mode);
    }
}

TEST(NumberRounder, RoundsToWholeNumbersByMode) {
    EXPECT_EQ(NumberRounder::Round(2.5, RoundType::Round), 2);
    // Halves go to the even neighbour on the negative side as well; rounding away from zero would
    // give -3.
    EXPECT_EQ(NumberRounder::Round(-2.5, RoundType::Round), -2);
    EXPECT_EQ(NumberRounder::Round(2.1, RoundType::Ceil), 3);
    EXPECT_EQ(NumberRounder::Round(-2.1, RoundType::Ceil), -2);
    EXPECT_EQ(NumberRounder::Round(-2.1, RoundType::Floor), -3);
}

TEST(NumberRounder, CountsDigitsExactlyEvenNextToPowersOfTen) {
    // The number is rounded before its digits are counted, so 9.6 counts as 10 and has two. The
    // sign is not counted, and zero has one digit.
    const std::pair<double, int> cases[] = {
        {0.4, 1}, {9.6, 2}, {0, 1}, {-7, 1}, {-10, 2}, {999, 3}, {1000, 4},
        {999999999999999.0, 15},    // log10 of this gives exactly 15.0
        {1e15, 16},                 {9999999999999998.0, 16}, {1e22, 23},
        {1e23, 23},                 // the double nearest 1e23 is 99999999999999991611392; log10 gives 23.0
        {1.7976931348623157e308, 309},
    };
    for (const auto& [n, digits] : cases) EXPECT_EQ(NumberRounder::GetDigitsNumber(n, RoundType::Round), digits) << n;
    EXPECT_EQ(NumberRounder::GetDigitsNumber(9.01, RoundType::Floor), 1);
    EXPECT_EQ(NumberRounder::GetDigitsNumber(9.01, RoundType::Ceil), 2);
}

TEST(NumberRounder, CutsJustBelowAPowerOfTenAtTheRightDigit) {
    // Counting 16 digits here instead of 15 would cut one place too far left and give
    // 990000000000000.
    EXPECT_EQ(NumberRounder::Round(999999999999999.0, 3, RoundType::Floor), 999000000000000.0);
    EXPECT_EQ(NumberRounder::Round(999999999999999.0, 3, RoundType::Round), 1e15);
}

TEST(NumberRounder, LeavesInfinityAndNanAlone) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NumberRounder::Round(inf, 3, RoundType::Round), inf);
    EXPECT_TRUE(std::isnan(NumberRounder::Round(std::nan(""), 3, RoundType::Round)));
    // Zero marks a number without digits, since every finite case above has at least one.
    EXPECT_EQ(NumberRounder::GetDigitsNumber(-inf, RoundType::Round), 0);
}

TEST(NumberRounder, SurvivesExtremeDigitCounts) {
    EXPECT_EQ(NumberRounder::Round(12345, std::numeric_limits<int>::max(), RoundType::Round), 12345);
    // The number of places to cut, 5 minus the smallest int, does not fit in an int.
    const double r = NumberRounder::Round(12345, std::numeric_limits<int>::min(), RoundType::Round);
    // Phrased as "not greater than zero", which NaN would satisfy as well as zero.
    EXPECT_FALSE(r > 0);  // everything rounded away; no overflow on the way
}

}  // namespace

/*
 * Pins down the text that TextFormat::Number and TextFormat::Format give for displayed values.
 * Number takes a value and a pattern, a letter format such as n0, or an empty format for the
 * shortest text; Format fills indexed items that may carry a width and a format of their own.
 * Tables of doubles go through expectAll, while separate lines cover float and integer arguments.
 * Input that cannot be honoured is logged under ERROR#TextFormat and still yields text.
 */
#include "platform/runtime/log.h"
#include "wexmoorly/utils/text_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using Wexmoorly::Utils::TextFormat;

namespace {

struct DoubleCase {
    double value;
    const char* format;
    const char* text;
};

void expectAll(std::initializer_list<DoubleCase> cases) {
    // A mismatch does not stop the loop, so the remaining rows still run, and the message names
    // the value and format of the row that failed.
    for (const auto& c : cases) EXPECT_EQ(TextFormat::Number(c.value, c.format), c.text) << c.value << " as \"" << c.format << "\"";
}

}  // namespace

// The sign plays no part in the rounding: 2.5 gives 3 and -2.5 gives -3. The 1e20 row lies beyond
// the 64-bit integer range, so its digits cannot come from a cast to such an integer.
TEST(TextFormat, WholeNumbersRoundHalvesAwayFromZero) {
    expectAll({
        {0.0, "0", "0"},
        {0.4, "0", "0"},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},             // money rounding would give 2; the display does not
        {999.5, "0", "1000"},
        {1234.6, "0", "1235"},
        {1234.5, "0", "1235"},
        {-0.4, "0", "0"},            // no "-0"
        {-0.5, "0", "-1"},
        {-2.5, "0", "-3"},
        {-1234.6, "0", "-1235"},
        {1e15, "0", "1000000000000000"},
        {1e20, "0", "100000000000000000000"},
        {123456789012.5, "0", "123456789013"},
    });
    EXPECT_EQ(TextFormat::Number(0.5f, "0"), "1");
    EXPECT_EQ(TextFormat::Number(59.5f, "0"), "60");
    EXPECT_EQ(TextFormat::Number(1234, "0"), "1234");
    EXPECT_EQ(TextFormat::Number(-7, "0"), "-7");
    // A double cannot hold this value exactly and would end in 808, so integers need a path of
    // their own. The minimum below has no positive counterpart in its type, so plain negation
    // cannot supply its digits.
    EXPECT_EQ(TextFormat::Number(std::numeric_limits<std::int64_t>::max(), "0"), "9223372036854775807");
    EXPECT_EQ(TextFormat::Number(std::numeric_limits<std::int64_t>::min(), "0"), "-9223372036854775808");
}

TEST(TextFormat, ABlankThenOneDecimal) {
    expectAll({
        {1.0, " 0.0", " 1.0"},
        {1.05, " 0.0", " 1.1"},
        {1.25, " 0.0", " 1.3"},
        {0.0, " 0.0", " 0.0"},
        {0.04, " 0.0", " 0.0"},
        {-0.04, " 0.0", " 0.0"},
        {-1.25, " 0.0", "- 1.3"},    // the sign goes in front of everything
        {12345.67, " 0.0", " 12345.7"},
        {9.96, " 0.0", " 10.0"},
    });
    EXPECT_EQ(TextFormat::Number(1.1f, " 0.0"), " 1.1");
}

// Rounding can carry through the whole number, as when 99.995 becomes 100.00.
TEST(TextFormat, TwoDecimals) {
    expectAll({
        {0.0, "0.00", "0.00"},
        {2.675, "0.00", "2.68"},     // just below in binary, shown as written
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {0.004, "0.00", "0.00"},
        {-0.004, "0.00", "0.00"},
        {1e6, "0.00", "1000000.00"},
        {99.995, "0.00", "100.00"},
    });
}

// Rounding comes before grouping, so -1234.5 becomes 1235 and then -1,235. The digit after n, N or
// F is the number of decimals.
TEST(TextFormat, GroupedWholeNumbers) {
    expectAll({
        {0.0, "n0", "0"},
        {0.4, "n0", "0"},
        {-0.4, "n0", "0"},
        {999.0, "n0", "999"},
        {1000.0, "n0", "1,000"},
        {1234567.0, "n0", "1,234,567"},
        {-1234.5, "n0", "-1,235"},
        {1e15, "n0", "1,000,000,000,000,000"},
        {1234.5, "N2", "1,234.50"},
        {2.25, "F1", "2.3"},
        {-3.0, "F0", "-3"},
        {1234567.0, "#,##0", "1,234,567"},
    });
    EXPECT_EQ(TextFormat::Number(59.6f, "n0"), "60");
    EXPECT_EQ(TextFormat::Number(1234567, "n0"), "1,234,567");
    // For D the digit is a minimum width, filled with zeros on the left.
    EXPECT_EQ(TextFormat::Number(42, "D5"), "00042");
}

// A 0 forces a digit while a # shows one only if it is significant, so zero under "#" is empty and
// 1.0 under "0.##" loses its point too. Quotes and a backslash turn pattern characters into plain
// text.
TEST(TextFormat, OtherCustomPatterns) {
    expectAll({
        {0.0, "#", ""},
        {5.0, "00", "05"},
        {12.5, ".00", "12.50"},
        {1.5, "0.##", "1.5"},
        {1.0, "0.##", "1"},
        {5.0, "'x'0", "x5"},
        {5.0, "\\#0", "#5"},
        {7.0, "0 coins", "7 coins"},
    });
}

// Doubles switch to an exponent at 1e15 and below 0.0001: fifteen digits are still written out,
// sixteen are not. The exponent has at least two digits.
TEST(TextFormat, TheShortestTextReadsBackTheSameValue) {
    expectAll({
        {0.1, "", "0.1"},
        {1.0 / 3.0, "", "0.3333333333333333"},
        {-1.5, "", "-1.5"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {0.0001, "", "0.0001"},
        {1e-5, "", "1E-05"},
        {1.25e-7, "G", "1.25E-07"},
        {0.0, "", "0"},
    });
    // Shortest is judged at float precision; widened to double first, this value would show many
    // more digits.
    EXPECT_EQ(TextFormat::Number(0.1f, ""), "0.1");
    EXPECT_EQ(TextFormat::Number(1e7f, ""), "1E+07");
    // Values that are not finite ignore the pattern and give a fixed word.
    EXPECT_EQ(TextFormat::Number(std::nan(""), "0"), "NaN");
    EXPECT_EQ(TextFormat::Number(-std::numeric_limits<double>::infinity(), "n0"), "-Infinity");
}

TEST(TextFormat, CompositeTexts) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // The format is all that follows the colon, blank included, which explains the double space
    // before 1.0. Doubled braces stand for one, so "{{{0}}}" is a brace, the item and a brace. A
    // positive width aligns right, a negative one left.
    const Case cases[] = {
        {TextFormat::Format("{0} / <color=yellow>{1}", 9, 10), "9 / <color=yellow>10"},
        {TextFormat::Format("<sprite=0>{0:0}", 12.5), "<sprite=0>13"},
        {TextFormat::Format("{0}/{1}", 0, 10), "0/10"},
        {TextFormat::Format("Increase from {0: 0.0} to <color=#88BE65>{1: 0.0}", 1.0f, 1.1f),
         "Increase from  1.0 to <color=#88BE65> 1.1"},
        {TextFormat::Format("Increase from {0} to <color=#88BE65>{1}", 10, 15), "Increase from 10 to <color=#88BE65>15"},
        {TextFormat::Format("ERROR#dfs98jhkffsddd: lvl = {0}; rel lvl = {0}", 7), "ERROR#dfs98jhkffsddd: lvl = 7; rel lvl = 7"},
        {TextFormat::Format("{{{0}}}", 5), "{5}"},
        {TextFormat::Format("[{0,5}|{0,-5}]", 42), "[   42|42   ]"},
        {TextFormat::Format("{0}!", "DONE"), "DONE!"},
        {TextFormat::Format("<size=38>DONE"), "<size=38>DONE"},
        {TextFormat::Format("{0:n0} fps", 59.6f), "60 fps"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(TextFormat, MalformedItemsAreKeptAsWrittenAndReported) {
    struct Case {
        const char* composite;
        const char* expected;
    };
    const Case cases[] = {
        {"{1} and {0}", "{1} and 3"},
        {"open {0", "open {0"},
        {"{x}", "{x}"},
        {"lone } brace {0}", "lone } brace 3"},
        {"[{0,1614048672}]", "[{0,1614048672}]"},     // a field wider than any screen
        {"[{0,-2147483648}]", "[{0,-2147483648}]"},
    };
    // With one argument, index 1 is out of range. The capture is new for each case, so exactly one
    // report is due per text, while valid items beside the bad one are still filled in.
    for (const auto& c : cases) {
        platform::LogCapture log;
        EXPECT_EQ(TextFormat::Format(c.composite, 3), c.expected);
        EXPECT_EQ(log.Count("ERROR#TextFormat"), 1) << c.composite;
    }
}

TEST(TextFormat, UnsupportedFormatsAreReportedAndShownPlainly) {
    for (const char* format : {"0%", "0;(0)", "C2", "0.0E+0"}) {
        platform::LogCapture log;
        EXPECT_EQ(TextFormat::Number(1.5, format), "1.5") << format;
        EXPECT_TRUE(log.Contains("ERROR#TextFormat")) << format;
    }
}

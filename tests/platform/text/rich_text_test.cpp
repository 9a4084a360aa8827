/*
 * Checks the path from tagged text to placed glyphs. ParseRichText splits a string into runs, each
 * with its own style, and LayoutText turns those runs into glyph rectangles inside a box. The
 * parser, colour and UTF-8 tests need no font, while the layout tests load one through a fixture.
 * Nearly all expectations are relative to the shared Base style, so changing its size or colour
 * changes the expected numbers too.
 */
#include "platform/text/font.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_layout.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

namespace platform::text {
namespace {

// Size 20 is what the relative sizes and the glyph ratios below are worked out from.
const TextStyle Base{Color{1, 1, 1, 1}, 20.0f, false, false};
const Color Yellow{1, 1, 0, 1};

TEST(RichText, TagsStyleTheRunsBetweenThem) {
    // The space between the two tagged parts is a run of its own, back in the base style, which
    // makes four runs.
    const auto runs = ParseRichText("5/<color=yellow>10</color> <size=38>DONE</size>", Base);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "5/");
    EXPECT_EQ(runs[0].style.color, Base.color);
    EXPECT_EQ(runs[1].text, "10");
    EXPECT_EQ(runs[1].style.color, Yellow);
    EXPECT_EQ(runs[2].text, " ");
    EXPECT_EQ(runs[3].text, "DONE");
    EXPECT_EQ(runs[3].style.size, 38.0f);
    EXPECT_EQ(runs[3].style.color, Base.color);
}

TEST(RichText, SizesAreAbsoluteRelativeOrStepped) {
    struct Case {
        const char* text;
        float size;
    };
    // With a base size of 20, 150% gives 30, +4 gives 24 and -5 gives 15. None of the tags is
    // closed, so a style also holds up to the end of the text.
    const Case cases[] = {{"<size=38>x", 38}, {"<size=150%>x", 30}, {"<size=+4>x", 24}, {"<size=-5>x", 15},
                          {"<size=\"12\">x", 12}};
    for (const Case& c : cases) {
        const auto runs = ParseRichText(c.text, Base);
        ASSERT_EQ(runs.size(), 1u) << c.text;
        EXPECT_EQ(runs[0].style.size, c.size) << c.text;
    }
}

TEST(RichText, NestedTagsCloseInnermostFirst) {
    // Each tag changes one property on top of the style around it: "c" is bold, red and italic at
    // once, and closing the colour brings back the base colour while "d" stays bold.
    const auto runs = ParseRichText("<b>a<color=#ff0000>b<i>c</i></color>d</b>e", Base);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_TRUE(runs[0].style.bold);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(runs[1].style.color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(runs[2].style.italic);
    EXPECT_TRUE(runs[2].style.bold);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].style.color, Base.color);
    EXPECT_TRUE(runs[3].style.bold);
    EXPECT_FALSE(runs[4].style.bold);
}

TEST(RichText, UnknownTagsStayAsTextAndStrayClosingTagsAreDropped) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // A tag with a known name but an unusable value, such as an unknown colour or size 0, is also
    // shown as written. A closing tag with nothing to close is the one case here that vanishes
    // from the output.
    const Case cases[] = {
        {"a<blink>b", "a<blink>b"}, {"1 < 2 > 0", "1 < 2 > 0"},  {"<color=nocolour>x", "<color=nocolour>x"},
        {"x</color>y", "xy"},       {"<size=0>x", "<size=0>x"},  {"open <", "open <"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // Joins the runs again, because the number of runs the text is cut into does not matter
        // here.
        for (const TextRun& r : ParseRichText(c.text, Base)) shown += r.text;
        EXPECT_EQ(shown, c.shown) << c.text;
    }
}

TEST(RichText, WithoutRichTextTheTagsAreText) {
    const auto runs = ParseRichText("<color=red>x", Base, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<color=red>x");
}

TEST(RichText, SpritesAreRunsOfTheirOwn) {
    const auto runs = ParseRichText("+5 <sprite=0>", Base);
    ASSERT_EQ(runs.size(), 2u);
    // The index is the sprite's number and the text is empty. A run of plain text carries -1
    // instead, as the next test shows.
    EXPECT_EQ(runs[1].sprite, 0);
    EXPECT_TRUE(runs[1].text.empty());
}

// An index no int can hold is no sprite: the tag stays text (the first of these was
// found by the rich-text fuzzer, whose float-to-int conversion then overflowed).
TEST(RichText, ASpriteIndexOutsideTheIntRangeIsText) {
    // 2147483648 is one more than the largest 32-bit int. NaN is false in every ordered
    // comparison, so a check that only looks for values too small or too large would let it pass.
    for (const char* text : {"<sprite=3e38>", "<sprite=2147483648>", "<sprite=99999999999>", "<sprite=inf>", "<sprite=nan>",
                             "<sprite=-nan>", "<sprite=-1>"}) {
        const auto runs = ParseRichText(text, Base);
        ASSERT_EQ(runs.size(), 1u) << text;
        EXPECT_EQ(runs[0].sprite, -1) << text;
        EXPECT_EQ(runs[0].text, text);
    }
    // 2147483520 is 2^31 - 128, the largest float below 2^31. The maximum int itself would round
    // up to 2^31 as a float and no longer fit.
    const auto largest = ParseRichText("<sprite=2147483520>", Base);
    ASSERT_EQ(largest.size(), 1u);
    EXPECT_EQ(largest[0].sprite, 2147483520);
}

TEST(RichText, ColoursByNameAndHex) {
    EXPECT_EQ(ParseColor("yellow"), Yellow);
    EXPECT_EQ(ParseColor("YELLOW"), Yellow);
    EXPECT_EQ(ParseColor("#ff0"), Yellow);
    EXPECT_EQ(ParseColor("#ffff00"), Yellow);
    // Eight digits add an alpha: 0x80 is 128, so the expected value is 128/255 and not exactly one
    // half.
    EXPECT_EQ(ParseColor("#ffff0080"), (Color{1, 1, 0, 128 / 255.0f}));
    // Five digits match none of the accepted lengths, which are three, six and eight here.
    EXPECT_EQ(ParseColor("#ffff0"), std::nullopt);
    EXPECT_EQ(ParseColor("#gg0000"), std::nullopt);
    EXPECT_EQ(ParseColor(""), std::nullopt);
}

TEST(Utf8, DecodesAndReplacesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), (std::vector<char32_t>{U'a', U'\u00e9', U'\u20ac'}));
    EXPECT_EQ(DecodeUtf8("\xC3"), (std::vector<char32_t>{0xfffd}));
    // E2 announces three bytes, but "(" cannot continue it. The broken lead byte gives one
    // replacement character, "(" survives, and A1, a continuation byte with no lead, gives
    // another.
    EXPECT_EQ(DecodeUtf8("\xE2\x28\xA1"), (std::vector<char32_t>{0xfffd, U'(', 0xfffd}));
}

// Loads the default font anew for each test and lays text out with it from the Base style.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = Font::Load(Font::DefaultPath());
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // the font without a check of their own.
        ASSERT_NE(font, nullptr) << "needs fonts-dejavu-core";
    }
    // Parses the text as rich text first, so a test can put tags straight into its string.
    TextBlock layout(const std::string& text, ui::Rect box, ui::TextAnchor anchor = ui::TextAnchor::UpperLeft) {
        return LayoutText(*font, ParseRichText(text, Base), box, anchor);
    }
    std::unique_ptr<Font> font;
};

TEST_F(TextLayoutTest, WordsWrapAtTheBoxWidthAndLineBreaksStay) {
    const ui::Rect wide{{0, 0}, {1000, 100}};
    EXPECT_EQ(layout("three short words", wide).lineCount, 1);
    EXPECT_EQ(layout("two\nlines", wide).lineCount, 2);
    // A box 80 wide holds one of these words per line but not two, which gives three lines.
    const TextBlock narrow = layout("three short words", ui::Rect{{0, 0}, {80, 100}});
    EXPECT_EQ(narrow.lineCount, 3);
    EXPECT_LE(narrow.size.x, 80.0f);
    // The spaces where lines break are not drawn: 15 letters.
    EXPECT_EQ(narrow.glyphs.size(), 15u);
}

TEST_F(TextLayoutTest, AWordLongerThanTheBoxBreaksInside) {
    // The text has no space to break at, so more than one line proves that the word itself was
    // split.
    EXPECT_GT(layout("Unbreakablewordhere", ui::Rect{{0, 0}, {60, 100}}).lineCount, 1);
}

TEST_F(TextLayoutTest, AnchorsPlaceTheLinesInTheBox) {
    // Here y grows upwards: the upper anchor puts the glyph's top near 200, and the lower one puts
    // its bottom near 0. The tolerances leave room for the gap between a glyph's drawn shape and
    // the edge of its line.
    const ui::Rect box{{0, 0}, {400, 200}};
    const TextBlock left = layout("Hi", box, ui::TextAnchor::UpperLeft);
    const TextBlock centre = layout("Hi", box, ui::TextAnchor::MiddleCenter);
    const TextBlock right = layout("Hi", box, ui::TextAnchor::LowerRight);
    ASSERT_EQ(left.glyphs.size(), 2u);
    EXPECT_NEAR(left.glyphs[0].rect.min.x, 0.0f, 4.0f);
    EXPECT_GT(left.glyphs[0].rect.Max().y, 180.0f);
    // The first glyph starts at the left edge of the block, so adding half the block's width gives
    // the block's middle, expected at half of 400.
    EXPECT_NEAR(centre.glyphs[0].rect.min.x + centre.size.x * 0.5f, 200.0f, 6.0f);
    EXPECT_NEAR(centre.glyphs[0].rect.Center().y, 100.0f, 8.0f);
    EXPECT_NEAR(right.glyphs[1].rect.Max().x, 400.0f, 4.0f);
    EXPECT_LT(right.glyphs[1].rect.min.y, 20.0f);
}

TEST_F(TextLayoutTest, SizeTagsScaleTheGlyphs) {
    const TextBlock block = layout("a<size=40>a", ui::Rect{{0, 0}, {400, 100}});
    ASSERT_EQ(block.glyphs.size(), 2u);
    // 40 against the base size of 20 is a ratio of 2. The tolerance absorbs small differences in
    // the measured glyph heights.
    EXPECT_NEAR(block.glyphs[1].rect.Height() / block.glyphs[0].rect.Height(), 2.0f, 0.05f);
    EXPECT_EQ(block.glyphs[0].color, Base.color);
}

// What a window or the head-up display does headless to learn how much room a label takes.
TEST_F(TextLayoutTest, AnInterfaceLabelIsLaidOutWithItsOwnSizeAlignmentAndTags) {
    ui::Text label;
    label.SetText("<size=40>DONE</size> 5");
    // This has to equal the size in Base, or the label and the text laid out by hand would differ
    // in the untagged " 5".
    label.SetFontSize(20);
    label.SetAlignment(ui::TextAnchor::MiddleCenter);
    const ui::Rect box{{0, 0}, {400, 100}};
    const TextBlock measured = LayoutText(*font, label, box, Base.color);
    const TextBlock byHand = LayoutText(*font, ParseRichText(label.GetText(), Base), box, ui::TextAnchor::MiddleCenter);
    ASSERT_EQ(measured.glyphs.size(), byHand.glyphs.size());
    // Exact equality is meant here: both ways should hand the same runs, box and anchor to the
    // same layout.
    EXPECT_EQ(measured.size, byHand.size);
    EXPECT_EQ(measured.glyphs.front().rect.min, byHand.glyphs.front().rect.min);

    label.SetRichText(false);   // the tags are shown as written, so the label grows
    EXPECT_GT(LayoutText(*font, label, box).size.x, measured.size.x);
}

}  // namespace
}  // namespace platform::text

/*
 * Checks the Base64 and UTF-16LE converters in both directions. Fixed vectors pin the exact bytes,
 * lists of malformed input must come back as a Corrupt error, and a sweep over code points
 * compares the decoder and the encoder against a small hand-written encoder. The converters return
 * a result that tests as true or false, so the tests assert on that before they read its value or
 * its error inside a loop.
 */
#include "platform/storage/text_encoding.h"

#include <gtest/gtest.h>

namespace {

using platform::AsBytes;
using platform::Base64Decode;
using platform::Base64Encode;
using platform::Bytes;
using platform::StorageErrorCode;

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(Base64, MatchesTheStandardTestVectorsBothWays) {
    // The first seven pairs cover inputs of zero to six bytes, and so all three padding lengths.
    // The last one reaches the end of the alphabet: FB FF BF splits into the 6-bit groups 62, 63,
    // 62, 63, which is "+/+/".
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
        auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(decoded.Value(), bytesOf(plain));
    }
}

TEST(Base64, SkipsWhitespaceAnywhere) {
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy\n").Value(), bytesOf("foobar"));
    EXPECT_EQ(Base64Decode(" Zm 8=\t").Value(), bytesOf("fo"));
}

TEST(Base64, RejectsBadInput) {
    // The four bytes of the last entry make a valid length, so they can fail only for lying
    // outside the alphabet. "Zm9v-_==" holds the two characters of the URL variant, and "Zg==Zg=="
    // goes on after its padding.
    for (const char* bad : {"Zg=", "Zm9", "Z===", "====", "=Zg=", "Zm=v", "Zg==Zg==", "Zm9v!", "Zm9v-_==", "\xC3\xA9\xC3\xA9"}) {
        auto decoded = Base64Decode(bad);
        ASSERT_FALSE(decoded) << bad;
        EXPECT_EQ(decoded.Error().code, StorageErrorCode::Corrupt);
    }
}

TEST(Utf16, EncodesLittleEndianWithSurrogatePairs) {
    // "A", e acute, euro sign, and a character outside the basic plane.
    const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    // The last four bytes are a surrogate pair: 0x1F600 - 0x10000 = 0xF600, whose upper bits give
    // D83D and whose lower ten bits give DE00, each written low byte first.
    const Bytes expected = {0x41, 0x00, 0xE9, 0x00, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE};
    auto encoded = platform::EncodeUtf16Le(text);
    ASSERT_TRUE(encoded);
    EXPECT_EQ(encoded.Value(), expected);
    EXPECT_EQ(platform::DecodeUtf16Le(expected).Value(), text);
    EXPECT_TRUE(platform::EncodeUtf16Le("").Value().empty());
}

TEST(Utf16, RejectsMalformedUtf8) {
    // Among these are an overlong zero (C0 80), an encoded surrogate (ED A0 80) and 0x110000, one
    // past the last code point (F4 90 80 80).
    for (const char* bad : {"\x80", "\xC0\x80", "\xC3", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80",
                            "a\xC3(", "\xFF"}) {
        auto encoded = platform::EncodeUtf16Le(bad);
        ASSERT_FALSE(encoded) << ::testing::PrintToString(std::string(bad));
        EXPECT_EQ(encoded.Error().code, StorageErrorCode::Corrupt);
    }
}

TEST(Utf16, RejectsMalformedUtf16) {
    const std::vector<Bytes> bad = {
        {0x41},                    // odd length
        {0x00, 0xDC},              // low surrogate alone
        {0x3D, 0xD8},              // high surrogate at the end
        {0x3D, 0xD8, 0x41, 0x00},  // high surrogate followed by a plain unit
        {0x3D, 0xD8, 0x3D, 0xD8},  // two high surrogates
    };
    for (const auto& bytes : bad) {
        auto decoded = platform::DecodeUtf16Le(bytes);
        ASSERT_FALSE(decoded) << ::testing::PrintToString(bytes);
        EXPECT_EQ(decoded.Error().code, StorageErrorCode::Corrupt);
    }
}

// The UTF-16LE bytes of one character, built by hand.
Bytes utf16LeOf(std::uint32_t c) {
    // Appends one 16-bit unit, low byte first. The value must be below 0x10000, or the second cast
    // drops its upper bits.
    const auto unit = [](Bytes& out, std::uint32_t u) {
        out.push_back(static_cast<std::uint8_t>(u & 0xFF));
        out.push_back(static_cast<std::uint8_t>(u >> 8));
    };
    Bytes out;
    if (c < 0x10000) {
        unit(out, c);
    } else {
        // The 20 bits left after subtracting 0x10000 are split in two halves of ten, so 0x10FFFF
        // becomes DBFF DFFF.
        unit(out, 0xD800 | ((c - 0x10000) >> 10));
        unit(out, 0xDC00 | ((c - 0x10000) & 0x3FF));
    }
    return out;
}

TEST(Utf16, RoundTripsEveryCharacterOfTheBasicPlaneAndSomeBeyond) {
    // Steps by one through the basic plane, then by 97 to keep the number of characters beyond it
    // small.
    for (std::uint32_t c = 1; c < 0x110000; c += (c < 0x10000 ? 1 : 97)) {
        // Surrogate values are not characters, and a lone one is malformed UTF-16.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const Bytes units = utf16LeOf(c);
        auto utf8 = platform::DecodeUtf16Le(units);
        ASSERT_TRUE(utf8) << c;
        EXPECT_EQ(platform::EncodeUtf16Le(utf8.Value()).Value(), units) << c;
    }
}

}  // namespace

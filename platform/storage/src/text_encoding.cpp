/*
 * Converts between raw bytes and Base64 text, and between UTF-8 and little-endian UTF-16. Base64
 * encoding has no error result; the other three conversions stop at the first malformed input and
 * return a Corrupt error without partial output. Both UTF directions pass through whole code
 * points, so surrogate pairs are split and joined here and never appear on the UTF-8 side. The
 * only shared data is the constant Base64 alphabet and its inverse table.
 */
#include "platform/storage/text_encoding.h"

#include <fmt/format.h>

#include <array>

namespace platform {
namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotBase64 = -1;

// Inverts the alphabet at compile time. There is a slot for each of the 256 byte values, and those
// outside the alphabet, '=' included, hold kNotBase64.
constexpr std::array<int, 256> makeBase64Values() {
    std::array<int, 256> values{};
    values.fill(kNotBase64);
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kBase64Alphabet[i])] = i;
    return values;
}
constexpr std::array<int, 256> kBase64Values = makeBase64Values();

bool isBase64Whitespace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

StorageError corrupt(std::string message) { return StorageError{StorageErrorCode::Corrupt, std::move(message)}; }

// Low byte first, whatever the byte order of the host: U+20AC goes out as AC 20. `unit` must fit
// in 16 bits, since the second cast drops anything higher.
void appendUtf16Unit(Bytes& out, std::uint32_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

// Picks the shortest form for the code point: U+20AC becomes E2 82 AC, from 0xE0 | 0x2, 0x80 |
// 0x02 and 0x80 | 0x2C. It checks no range itself; DecodeUtf16Le hands it neither surrogates nor
// values above U+10FFFF.
void appendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

bool isHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) text.push_back(kBase64Alphabet[(group >> shift) & 0x3F]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left; the missing bits count as zero and '=' fills the group to
        // four. A lone 0x4D makes the group 0x4D0000, whose top sextets 19 and 16 give "TQ==".
        const std::uint32_t group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text.push_back(kBase64Alphabet[(group >> 18) & 0x3F]);
        text.push_back(kBase64Alphabet[(group >> 12) & 0x3F]);
        text.push_back(rest == 2 ? kBase64Alphabet[(group >> 6) & 0x3F] : '=');
        text.push_back('=');
    }
    return text;
}

StorageResult<Bytes> Base64Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (const char c : text)
        if (!isBase64Whitespace(c)) symbols.push_back(c);
    // Counted after whitespace is removed, so text wrapped over lines passes. Empty text passes
    // too and decodes to no bytes.
    if (symbols.size() % 4 != 0) return corrupt("Base64 text length is not a multiple of four");

    // At most two '=' count as padding. A third one, or one in the middle, stays among the data
    // symbols and fails the table lookup.
    std::size_t padding = 0;
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') ++padding;
    const std::size_t dataSymbols = symbols.size() - padding;

    Bytes bytes;
    bytes.reserve(symbols.size() / 4 * 3);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < dataSymbols; ++i) {
        // Plain char may be signed, so without the cast a byte such as 0xC3 could become a
        // negative index.
        const int value = kBase64Values[static_cast<unsigned char>(symbols[i])];
        if (value == kNotBase64)
            return corrupt(fmt::format("character {:#04x} is not Base64", static_cast<unsigned char>(symbols[i])));
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (i % 4 == 3) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            // Starting again from zero leaves only the symbols of a padded last group in `group`
            // when the loop ends.
            group = 0;
        }
    }
    // The padded last group: two symbols give one byte, three give two.
    if (padding == 2) bytes.push_back(static_cast<std::uint8_t>(group >> 4));
    // Three symbols hold 18 bits: the shifts by 10 and 2 take two full bytes and drop the last 2
    // bits. Two symbols hold 12 bits, of which the low 4 are dropped.
    if (padding == 1) {
        bytes.push_back(static_cast<std::uint8_t>(group >> 10));
        bytes.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return bytes;
}

StorageResult<Bytes> EncodeUtf16Le(std::string_view utf8) {
    Bytes out;
    // An upper bound: one UTF-8 byte gives at most one 16-bit unit, and longer sequences need less
    // per byte.
    out.reserve(utf8.size() * 2);
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 0;
        std::uint32_t codePoint = 0;
        // The smallest code point that needs this sequence length; anything below it was written
        // longer than necessary.
        std::uint32_t minimum = 0;
        if (lead < 0x80) {
            length = 1, codePoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, codePoint = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, codePoint = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, codePoint = lead & 0x07, minimum = 0x10000;
        } else {
            return corrupt(fmt::format("byte {} is not the start of a UTF-8 sequence", i));
        }
        // Must come before the loop below, which reads up to `length` bytes without checking the
        // end.
        if (i + length > utf8.size()) return corrupt(fmt::format("UTF-8 sequence at byte {} is cut off", i));
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return corrupt(fmt::format("UTF-8 sequence at byte {} is broken", i));
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // C0 AF, for example, decodes to 0x2F, below the two-byte minimum of 0x80, and is refused.
        if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return corrupt(fmt::format("UTF-8 sequence at byte {} is not a valid character", i));
        if (codePoint < 0x10000) {
            appendUtf16Unit(out, codePoint);
        } else {
            // The 20 bits left after the subtraction are split ten and ten: U+1F600 gives offset
            // 0xF600, so the units are D83D and DE00.
            const std::uint32_t offset = codePoint - 0x10000;
            appendUtf16Unit(out, 0xD800 | (offset >> 10));
            appendUtf16Unit(out, 0xDC00 | (offset & 0x3FF));
        }
        i += static_cast<std::size_t>(length);
    }
    return out;
}

StorageResult<std::string> DecodeUtf16Le(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % 2 != 0) return corrupt("UTF-16 text has an odd number of bytes");
    std::string out;
    out.reserve(bytes.size());
    // Reads two bytes, so `i` must be even and below the size; the length check above then
    // guarantees the second byte.
    const auto unitAt = [&](std::size_t i) { return static_cast<std::uint32_t>(bytes[i] | (bytes[i + 1] << 8)); };
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const std::uint32_t unit = unitAt(i);
        // A valid pair is consumed whole further down, so a low surrogate met here has no high one
        // before it.
        if (isLowSurrogate(unit)) return corrupt(fmt::format("unpaired UTF-16 surrogate at byte {}", i));
        if (!isHighSurrogate(unit)) {
            appendUtf8(out, unit);
            continue;
        }
        // The end test comes first because unitAt would otherwise read past the last unit.
        if (i + 2 >= bytes.size() || !isLowSurrogate(unitAt(i + 2)))
            return corrupt(fmt::format("unpaired UTF-16 surrogate at byte {}", i));
        const std::uint32_t low = unitAt(i + 2);
        appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        // Skips the low unit; the loop's own step skips the high one.
        i += 2;
    }
    return out;
}

}  // namespace platform

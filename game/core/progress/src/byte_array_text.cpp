#include "byte_array_text.h"

namespace Ostrivale::Game::StorageData {
namespace {

bool isJsonSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
unsigned digitOf(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

// The text of the value at `at` (up to the next separator) for an error message.
std::string valueTextAt(const char* at, const char* end) {
    const char* stop = at;
    while (stop < end && *stop != ',' && *stop != ']' && !isJsonSpace(*stop) && stop - at < 32) ++stop;
    return std::string(at, stop);
}

}  // namespace

std::optional<ByteArrayTextError> ReadByteArrayText(std::string_view text, std::vector<uint8_t>& out) {
    const char* p = text.data();
    const char* const end = p + text.size();
    auto skipSpace = [&] {
        while (p < end && isJsonSpace(*p)) ++p;
    };
    if (p == end || *p != '[') return ByteArrayTextError{std::nullopt, "expected a byte array"};
    ++p;
    // Every value takes at least two characters with its separator, which bounds the count.
    out.resize(text.size() / 2 + 1);
    uint8_t* const first = out.data();
    uint8_t* next = first;
    skipSpace();
    if (p < end && *p == ']') {
        ++p;
    } else {
        for (;;) {
            // Compact values ("7," "42," "255,") are nearly all of a save: taken without a
            // branch on their length, which is random in a mesh image. Anything else (a
            // space, the last value, a fault) falls to the careful steps below.
            while (end - p >= 4) {
                const unsigned d0 = digitOf(p[0]);
                const unsigned d1 = digitOf(p[1]);
                const unsigned d2 = digitOf(p[2]);
                const bool two = d1 <= 9;
                if ((d0 > 9) | ((d0 == 0) & two)) break;
                const bool three = two & (d2 <= 9);
                // Chosen by arithmetic: compilers turn a choice by ?: back into branches.
                const unsigned one = d0;
                const unsigned twoDigits = one * 10 + d1;
                const unsigned threeDigits = twoDigits * 10 + d2;
                const unsigned value = one + unsigned{two} * (twoDigits - one) + unsigned{three} * (threeDigits - twoDigits);
                const size_t length = 1 + size_t{two} + size_t{three};
                if ((value > 255) | (p[length] != ',')) break;
                *next++ = static_cast<uint8_t>(value);
                p += length + 1;
            }
            skipSpace();
            const size_t element = static_cast<size_t>(next - first);
            const char* const valueBegin = p;
            if (p == end) return ByteArrayTextError{element, "the byte array is cut short"};
            unsigned value = digitOf(*p);
            if (value > 9) return ByteArrayTextError{element, "not a byte value: " + valueTextAt(valueBegin, end)};
            ++p;
            // Up to two more digits, none after a leading zero: 0..999 is all a byte can take.
            if (value != 0) {
                for (int more = 0; more < 2 && p < end && digitOf(*p) <= 9; ++more) value = value * 10 + digitOf(*p++);
            }
            if (p < end && (digitOf(*p) <= 9 || *p == '.' || *p == 'e' || *p == 'E')) {
                const bool integer = valueBegin[0] != '0' && [&] {
                    const char* q = p;
                    while (q < end && digitOf(*q) <= 9) ++q;
                    return q == end || (*q != '.' && *q != 'e' && *q != 'E');
                }();
                const std::string valueText = valueTextAt(valueBegin, end);
                return ByteArrayTextError{element, (integer ? "byte value out of range: " : "not a byte value: ") + valueText};
            }
            if (value > 255) return ByteArrayTextError{element, "byte value out of range: " + std::to_string(value)};
            *next++ = static_cast<uint8_t>(value);
            skipSpace();
            if (p < end && *p == ',') {
                ++p;
                continue;
            }
            if (p < end && *p == ']') {
                ++p;
                break;
            }
            return ByteArrayTextError{std::nullopt, "expected ',' or ']' after byte value " + std::to_string(element)};
        }
    }
    skipSpace();
    if (p != end) return ByteArrayTextError{std::nullopt, "unexpected text after the byte array"};
    out.resize(static_cast<size_t>(next - first));
    return std::nullopt;
}

}  // namespace Ostrivale::Game::StorageData

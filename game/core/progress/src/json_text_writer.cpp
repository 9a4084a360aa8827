#include "json_text_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace Ostrivale::Game::StorageData {
namespace {

// "0," to "255," for every byte value, padded to four chars so each is one store.
struct ByteText {
    char text[4];
    uint8_t length;
};

constexpr std::array<ByteText, 256> makeByteTexts() {
    std::array<ByteText, 256> table{};
    for (int b = 0; b < 256; ++b) {
        ByteText& t = table[b];
        uint8_t n = 0;
        if (b >= 100) t.text[n++] = static_cast<char>('0' + b / 100);
        if (b >= 10) t.text[n++] = static_cast<char>('0' + b / 10 % 10);
        t.text[n++] = static_cast<char>('0' + b % 10);
        t.text[n++] = ',';
        t.length = n;
    }
    return table;
}

constexpr std::array<ByteText, 256> byteTexts = makeByteTexts();

// Length of the well-formed UTF-8 sequence at `s[i]`, or 0 when it is malformed
// (overlong forms, surrogates and code points above U+10FFFF included).
size_t utf8SequenceLength(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const auto continuation = [&](size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
    const uint8_t lead = byte(i);
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(i + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(i + 1) || !continuation(i + 2)) return 0;
        const uint8_t second = byte(i + 1);
        if (lead == 0xE0 && second < 0xA0) return 0;
        if (lead == 0xED && second > 0x9F) return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3)) return 0;
        const uint8_t second = byte(i + 1);
        if (lead == 0xF0 && second < 0x90) return 0;
        if (lead == 0xF4 && second > 0x8F) return 0;
        return 4;
    }
    return 0;
}

}  // namespace

JsonTextWriter::JsonTextWriter(size_t expectedSize)
    : _data(new char[expectedSize]), _capacity(expectedSize) {}

void JsonTextWriter::grow(size_t n) {
    const size_t capacity = std::max(_used + n, _capacity * 2 + 256);
    std::unique_ptr<char[]> bigger(new char[capacity]);
    std::memcpy(bigger.get(), _data.get(), _used);
    _data = std::move(bigger);
    _capacity = capacity;
}

void JsonTextWriter::put(std::string_view text) {
    std::memcpy(room(text.size()), text.data(), text.size());
    _used += text.size();
}

void JsonTextWriter::open(char bracket) {
    beforeValue();
    put(bracket);
    _needComma = false;
}

void JsonTextWriter::close(char bracket) {
    put(bracket);
    _needComma = true;
}

void JsonTextWriter::Key(std::string_view name) {
    beforeValue();
    char* p = room(name.size() + 3);
    *p++ = '"';
    std::memcpy(p, name.data(), name.size());
    p += name.size();
    *p++ = '"';
    *p++ = ':';
    _used += name.size() + 3;
    _needComma = false;
}

void JsonTextWriter::Int(int64_t value) {
    beforeValue();
    char* p = room(24);
    endAt(std::to_chars(p, p + 24, value).ptr);
}

void JsonTextWriter::Bool(bool value) {
    beforeValue();
    put(value ? std::string_view("true") : std::string_view("false"));
}

void JsonTextWriter::Double(double value) {
    beforeValue();
    if (!std::isfinite(value)) {
        // JSON has no such numbers; writing one would make the whole text unreadable.
        _replacedNonFinite = true;
        put('0');
        return;
    }
    if (value == 0.0 && std::signbit(value)) {
        // "-0" reads back as the integer 0 in many readers, losing the sign.
        put("-0.0");
        return;
    }
    char* p = room(32);
    endAt(std::to_chars(p, p + 32, value).ptr);
}

void JsonTextWriter::String(std::string_view text) {
    beforeValue();
    // Worst case: every byte becomes a six-char escape.
    char* p = room(text.size() * 6 + 2);
    *p++ = '"';
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<uint8_t>(text[i]);
        if (c >= 0x80) {
            const size_t length = utf8SequenceLength(text, i);
            if (length == 0) {
                _replacedInvalidText = true;
                std::memcpy(p, "\\ufffd", 6);
                p += 6;
                ++i;
            } else {
                std::memcpy(p, text.data() + i, length);
                p += length;
                i += length;
            }
            continue;
        }
        ++i;
        if (c == '"' || c == '\\') {
            *p++ = '\\';
            *p++ = static_cast<char>(c);
        } else if (c >= 0x20) {
            *p++ = static_cast<char>(c);
        } else {
            *p++ = '\\';
            switch (c) {
                case '\b': *p++ = 'b'; break;
                case '\f': *p++ = 'f'; break;
                case '\n': *p++ = 'n'; break;
                case '\r': *p++ = 'r'; break;
                case '\t': *p++ = 't'; break;
                default: {
                    static constexpr char hex[] = "0123456789abcdef";
                    *p++ = 'u';
                    *p++ = '0';
                    *p++ = '0';
                    *p++ = hex[c >> 4];
                    *p++ = hex[c & 0xF];
                }
            }
        }
    }
    *p++ = '"';
    endAt(p);
}

void JsonTextWriter::ByteArray(std::span<const uint8_t> bytes) {
    beforeValue();
    endAt(WriteByteArrayText(room(bytes.size() * 4 + 2), bytes));
}

size_t JsonTextWriter::DeferByteArray(size_t textLength) {
    beforeValue();
    room(textLength);
    const size_t offset = _used;
    _used += textLength;
    return offset;
}

size_t JsonTextWriter::ByteArrayTextLength(std::span<const uint8_t> bytes) {
    // Digits plus a comma per value, branch-free so the loop vectorises.
    size_t length = 0;
    for (const uint8_t b : bytes) length += 2u + (b >= 10) + (b >= 100);
    return bytes.empty() ? 2 : length + 1;  // brackets, less the last comma
}

char* JsonTextWriter::WriteByteArrayText(char* out, std::span<const uint8_t> bytes) {
    char* p = out;
    *p++ = '[';
    if (!bytes.empty()) {
        // Each value but the last is stored as four chars and the cursor moves by its
        // real length; what spills over is overwritten by the next value. The last is
        // copied exactly, so nothing is written past the array's end.
        for (const uint8_t b : bytes.first(bytes.size() - 1)) {
            const ByteText& t = byteTexts[b];
            std::memcpy(p, t.text, 4);
            p += t.length;
        }
        const ByteText& last = byteTexts[bytes.back()];
        std::memcpy(p, last.text, last.length - 1u);
        p += last.length - 1u;
    }
    *p++ = ']';
    return p;
}

}  // namespace Ostrivale::Game::StorageData

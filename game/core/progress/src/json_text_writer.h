#pragma once
// A streaming writer of compact JSON text straight into one growing buffer: no
// document tree, no intermediate copies. Commas are placed automatically between keys
// and values. Everything it writes is valid JSON whatever it is given: non-finite
// numbers and malformed UTF-8 are replaced and reported through Replaced*().
#include "game/progress/progress_text.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Ostrivale::Game::StorageData {

class JsonTextWriter {
public:
    // `expectedSize`: the room taken at once, so a large text is not moved while it grows.
    explicit JsonTextWriter(size_t expectedSize);
    JsonTextWriter(const JsonTextWriter&) = delete;
    JsonTextWriter& operator=(const JsonTextWriter&) = delete;

    void BeginObject() { open('{'); }
    void EndObject() { close('}'); }
    void BeginArray() { open('['); }
    void EndArray() { close(']'); }
    // `name` is written as is: it must need no escaping (field names do not).
    void Key(std::string_view name);

    void Int(int64_t value);
    void Bool(bool value);
    // Shortest text that reads back to the same double.
    void Double(double value);
    void String(std::string_view text);

    // An array of integers 0..255.
    void ByteArray(std::span<const uint8_t> bytes);
    // Leaves room for a byte array whose text is `textLength` long (ByteArrayTextLength)
    // and returns its offset; the caller fills it with WriteByteArrayText once the
    // whole text is laid out, which lets big arrays be written in parallel.
    size_t DeferByteArray(size_t textLength);
    static size_t ByteArrayTextLength(std::span<const uint8_t> bytes);
    // Writes the array's text at `out` and returns the end.
    static char* WriteByteArrayText(char* out, std::span<const uint8_t> bytes);
    // Where deferred arrays go; valid until the next write.
    char* Data() { return _data.get(); }

    ProgressText Take() { return ProgressText(std::move(_data), std::exchange(_used, 0)); }

    bool ReplacedNonFiniteNumber() const { return _replacedNonFinite; }
    bool ReplacedInvalidText() const { return _replacedInvalidText; }

private:
    void open(char bracket);
    void close(char bracket);
    void beforeValue() {
        if (_needComma) put(',');
        _needComma = true;
    }
    void put(char c) { *room(1) = c, ++_used; }
    void put(std::string_view text);
    // A pointer to at least `n` writable bytes at the end of the text.
    char* room(size_t n) {
        if (_capacity - _used < n) grow(n);
        return _data.get() + _used;
    }
    void grow(size_t n);
    void endAt(const char* end) { _used = static_cast<size_t>(end - _data.get()); }

    // Left uninitialised: every byte up to _used is written exactly once.
    std::unique_ptr<char[]> _data;
    size_t _capacity;
    size_t _used = 0;
    bool _needComma = false;
    bool _replacedNonFinite = false;
    bool _replacedInvalidText = false;
};

}  // namespace Ostrivale::Game::StorageData

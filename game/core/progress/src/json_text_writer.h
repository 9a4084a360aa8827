#pragma once
// A streaming writer of compact JSON text straight into a string: no document tree,
// no intermediate copies. Commas are placed automatically between keys and values.
// Everything it writes is valid JSON whatever it is given: non-finite numbers and
// malformed UTF-8 are replaced and reported through Replaced*().
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Ostrivale::Game::StorageData {

class JsonTextWriter {
public:
    // Appends to `out`; the text is complete once Finish() has run.
    explicit JsonTextWriter(std::string& out);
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

    void Finish();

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
        if (_out.size() - _used < n) grow(n);
        return _out.data() + _used;
    }
    void grow(size_t n);

    std::string& _out;
    size_t _used;
    bool _needComma = false;
    bool _replacedNonFinite = false;
    bool _replacedInvalidText = false;
};

}  // namespace Ostrivale::Game::StorageData

#pragma once
// Takes the mesh images out of a save text before the JSON parser sees it. They are
// nearly all of a dug island's text, and a JSON parser indexes every value and comma
// of them (tens of millions) before reading the first one; lifted, they are read in
// parallel by the byte array reader and the parser sees a text of a few kilobytes.
#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Ostrivale::Game::StorageData {

class LiftedByteArrays {
public:
    // Lifts the arrays written as `"<key>":[...]` that read as byte arrays, in text
    // order up to the first one that does not (that one and all after it are left in
    // the text, so the reader meets them and reports the fault at its place).
    LiftedByteArrays(std::string_view text, std::string_view key);

    // The text for the parser: every lifted array is left as "[]".
    const simdjson::padded_string& Text() const { return _text; }

    // The values of the lifted array whose "[]" starts at `at` (a pointer into Text()),
    // or false when the array there was not lifted. Each array can be taken once.
    bool Take(const char* at, std::vector<uint8_t>& out);

private:
    simdjson::padded_string _text;
    struct Lifted {
        size_t offset;  // of its "[]" in Text()
        std::vector<uint8_t> values;
        bool taken = false;
    };
    std::vector<Lifted> _arrays;  // by offset, ascending
};

}  // namespace Ostrivale::Game::StorageData

#pragma once
// Reads the text of one byte array ("[12,0,255]"). A mesh image is tens of thousands
// of values and a dug island has hundreds of them, so they are read here in one tight
// loop over the characters rather than value by value through the JSON parser.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrivale::Game::StorageData {

struct ByteArrayTextError {
    std::optional<size_t> element;  // the value at fault, when there is one
    std::string message;
};

// `text` is the array from its '[' to its ']', and may be followed by JSON whitespace.
// Accepts what a JSON parser would take as an array of integers 0..255; anything else
// (a fraction, a sign, an exponent, a value over 255, a missing bracket) is an error.
// `out` is replaced by the values; on an error its content is unspecified.
std::optional<ByteArrayTextError> ReadByteArrayText(std::string_view text, std::vector<uint8_t>& out);

}  // namespace Ostrivale::Game::StorageData

#pragma once
// Base64 (RFC 4648, standard alphabet, padded) and UTF-16LE text, to and from the UTF-8
// strings the engine uses everywhere. Decoders reject bad input with an error.
#include "platform/storage/storage_result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Whitespace (space, tab, CR, LF) anywhere is skipped; anything else outside the
// alphabet, a wrong length or misplaced padding is Corrupt.
StorageResult<Bytes> Base64Decode(std::string_view text);

// Corrupt when `utf8` is not well-formed UTF-8 (overlong forms and surrogates included).
StorageResult<Bytes> EncodeUtf16Le(std::string_view utf8);

// Corrupt on an odd byte count or an unpaired surrogate.
StorageResult<std::string> DecodeUtf16Le(std::span<const std::uint8_t> bytes);

}  // namespace platform

#pragma once
// An island grid position (x, y) as the saved records store it, and the dictionaries
// keyed by one.
#include "platform/math/types.h"
#include "wexmoorly/collections/dictionary_serializable.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Ostrivale::Game::StorageData {

using IntCell = platform::Vector2Int;

struct IntCellHash {
    size_t operator()(const IntCell& cell) const noexcept {
        const uint64_t packed = (uint64_t{static_cast<uint32_t>(cell.x)} << 32) | static_cast<uint32_t>(cell.y);
        return std::hash<uint64_t>{}(packed);
    }
};

template <typename TValue>
using CellDictionary = Wexmoorly::Collections::DictionarySerializable<IntCell, TValue, IntCellHash>;

// Names every saved field once, for the text writer and reader.
struct SavedLayout;

}  // namespace Ostrivale::Game::StorageData

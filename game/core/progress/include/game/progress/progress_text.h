#pragma once
// The saved text of the player's progress: one compact JSON object whose keys are the
// records' saved field names in declaration order, dictionaries as "keys"/"values"
// pairs of arrays and mesh images as arrays of byte values.
#include "game/progress/player_progress.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Ostrivale::Game::StorageData {

// A written save text. A fully dug island's text runs to tens of megabytes, so it is
// kept in a buffer of its own rather than a string that would be zero-filled first.
class ProgressText {
public:
    ProgressText() = default;
    ProgressText(std::unique_ptr<char[]> bytes, size_t size) : _bytes(std::move(bytes)), _size(size) {}

    std::string_view View() const { return {_bytes.get(), _size}; }
    size_t Size() const { return _size; }

private:
    std::unique_ptr<char[]> _bytes;
    size_t _size = 0;
};

// The mesh images of a large island are written by several threads at once; the
// call returns when the whole text is written.
ProgressText WriteProgressText(const PlayerProgress& progress);

struct ProgressTextReadResult {
    std::unique_ptr<PlayerProgress> progress;  // null when the text could not be read
    std::string error;                         // why, naming the place in the text

    explicit operator bool() const { return progress != nullptr; }
};

// Reads a text written by WriteProgressText. Every record starts from its defaults
// and unknown keys are ignored. A text that is not such a save (bad JSON, a wrong
// kind of value, a number out of range, a broken dictionary) gives no progress and
// an error; implausible values (negative levels and counts) are clamped and logged.
ProgressTextReadResult ReadProgressText(std::string_view text);

}  // namespace Ostrivale::Game::StorageData

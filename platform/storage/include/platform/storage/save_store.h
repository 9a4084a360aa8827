#pragma once
// Key-value save store: named files in one save directory, each holding string values
// under keys. Only plain file names are accepted, so a name that comes from outside
// (a save file, a console command) can never reach a path outside the directory.
#include "platform/storage/storage_result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view kDefaultAppFolder = "ostrivale";

// $XDG_DATA_HOME/<appFolder>, or ~/.local/share/<appFolder> when it is unset or relative.
StorageResult<std::filesystem::path> UserDataDirectory(std::string_view appFolder = kDefaultAppFolder);

// A name the store accepts: 1 to 200 characters of letters, digits, '.', '_' and '-',
// not starting with '.' (so never "." or "..", and never one of the store's temp files).
bool IsPlainFileName(std::string_view name);

class SaveStore {
public:
    explicit SaveStore(std::filesystem::path directory);

    const std::filesystem::path& Directory() const { return _directory; }

    // Sets `key` in `file` to `value`, keeping the file's other keys; the file is replaced
    // atomically and the directory is created when missing. A file that exists but does
    // not decode is left alone and the save fails (move it aside first).
    StorageStatus Save(std::string_view file, std::string_view key, std::string_view value);

    // NotFound when the file or the key is missing, Corrupt when the file does not decode.
    StorageResult<std::string> Load(std::string_view file, std::string_view key) const;

    bool Exists(std::string_view file) const;

    // Plain names of the store's files, sorted; empty when the directory does not exist.
    StorageResult<std::vector<std::string>> ListFiles() const;

    // Deleting a file that is not there succeeds.
    StorageStatus Delete(std::string_view file);

    // Renames a broken file to "<file>.corrupt-<n>" with the smallest n that is free, never
    // replacing an earlier copy, and returns the new name.
    StorageResult<std::string> MoveAside(std::string_view file);

private:
    StorageResult<std::filesystem::path> pathOf(std::string_view file) const;

    std::filesystem::path _directory;
};

}  // namespace platform

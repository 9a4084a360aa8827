#pragma once
// Key-value save store: named files in one save directory, each holding string values
// under keys. Only plain file names are accepted, so a name that comes from outside
// (a save file, a console command) can never reach a path outside the directory.
#include "platform/storage/storage_result.h"

#include <filesystem>
#include <functional>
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

// Opens a file for reading: its descriptor, or -1 with errno set.
using OpenForReading = std::function<int(const std::filesystem::path&)>;

class SaveStore {
public:
    // `openForReading` is how every file of the store is opened to be read (::open when
    // empty); tests pass one that refuses, to see what a save that cannot be read does.
    explicit SaveStore(std::filesystem::path directory, OpenForReading openForReading = {});

    const std::filesystem::path& Directory() const { return _directory; }

    // Sets `key` in `file` to `value`, keeping the file's other keys; the file is replaced
    // atomically and the directory is created when missing. A file that exists but does
    // not decode is left alone and the save fails (move it aside first).
    StorageStatus Save(std::string_view file, std::string_view key, std::string_view value);

    // NotFound when the file or the key is missing, Corrupt when the file does not decode,
    // Io when the system refuses to read it (permissions, a failing disk): that file is
    // whole as far as anyone knows and must be left alone.
    StorageResult<std::string> Load(std::string_view file, std::string_view key) const;

    bool Exists(std::string_view file) const;

    // Plain names of the store's files, sorted; empty when the directory does not exist.
    StorageResult<std::vector<std::string>> ListFiles() const;

    // Deleting a file that is not there succeeds.
    StorageStatus Delete(std::string_view file);

    // Renames a broken file to "<file>.corrupt-<n>" with the smallest n that is free, never
    // replacing an earlier copy, and returns the new name.
    StorageResult<std::string> MoveAside(std::string_view file);

    // Keeps the file as it is now under "<file>.<label>-<n>" (smallest free n, never
    // replacing an earlier copy) while the file itself stays; later saves of the file
    // leave the copy as it was. Returns the copy's name.
    StorageResult<std::string> KeepCopy(std::string_view file, std::string_view label);

    // Removes what saves killed midway left in the directory (see RemoveStaleTemporaryFiles);
    // returns how many files went.
    size_t RemoveStaleTemporaryFiles();

    // Whether a file can be written in the directory now, which is created when missing:
    // a file is made there and removed again. The error says why not.
    StorageStatus CheckWritable();

private:
    StorageResult<std::filesystem::path> pathOf(std::string_view file) const;
    // Gives `file` the name "<file>.<label>-<n>" through `place`, which returns 0 or an
    // errno (EEXIST: try the next n).
    StorageResult<std::string> placeBeside(std::string_view file, std::string_view label, std::string_view what,
                                           const std::function<int(const std::filesystem::path& from,
                                                                   const std::filesystem::path& to)>& place);

    std::filesystem::path _directory;
    OpenForReading _openForReading;
};

}  // namespace platform

/*
 * Keeps named text values in files of one directory, with many keys to a file. A save reads the
 * file's other entries, builds the complete new content and replaces the file in one step, so a
 * failure while reading leaves the old file in place. A load indexes the file and reads just the
 * value asked for; both fall back to the older JSON form when the index finds the file corrupt.
 * File names are checked before they become paths, and copies set aside get numbered names next to
 * the original.
 */
#include "platform/storage/save_store.h"

#include "platform/runtime/log.h"
#include "platform/storage/atomic_file.h"
#include "save_file_format.h"

#include <simdjson.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <unordered_map>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// Leaves room for what is added to a name: as a temporary file, 200 bytes become 212 with the
// leading dot, ".tmp-" and six random characters, still under Linux's usual limit of 255.
constexpr std::size_t kMaxFileNameLength = 200;

// Moves `from` to `to` only if `to` does not exist, without a window in which another
// writer could be replaced.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Returns 0 or an errno value. EEXIST means the name is taken, which makes placeBeside try the
    // next number.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // The file system cannot do it in one step: a hard link also refuses an existing name.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

using Values = std::vector<std::pair<std::string, std::string>>;

// Files written before the store kept values behind their lengths hold one JSON object
// of string values. They still read, and the next save rewrites them in today's form.
// Anything else is refused from its first byte, before the rest of it is read.
StorageResult<Values> readEarlierJsonFile(const SaveFileReader& reader, const std::filesystem::path& path) {
    const StorageError corrupt{StorageErrorCode::Corrupt, fmt::format("{} is not a save file", path.string())};
    auto content = reader.ReadWholeStartingWith('{');
    if (!content) return content.Error();
    simdjson::ondemand::parser parser;
    // simdjson may read a little past the end of its input, so the text is copied into a buffer
    // with the padding it requires. Parser and buffer must both outlive `doc` and `object`.
    const simdjson::padded_string padded(content.Value());
    simdjson::ondemand::document doc;
    simdjson::ondemand::object object;
    if (parser.iterate(padded).get(doc) || doc.get_object().get(object)) return corrupt;
    Values values;
    std::unordered_map<std::string, size_t> slotOfKey;
    // The on-demand parser checks the text as it advances, so damage late in the file shows up
    // only inside this loop; the values gathered so far are then dropped. A value that is not a
    // string is refused as well.
    for (auto field : object) {
        std::string_view key, value;
        if (field.unescaped_key().get(key) || field.value().get_string().get(value)) return corrupt;
        // A repeated key keeps its first position and takes the later value, the same rule Index
        // follows.
        const auto [slot, isNew] = slotOfKey.try_emplace(std::string(key), values.size());
        if (isNew)
            values.emplace_back(std::string(key), std::string(value));
        else
            values[slot->second].second = std::string(value);
    }
    // At the true end of the document this call returns an error, so success is the bad case here.
    const char* trailing = nullptr;
    if (doc.current_location().get(trailing) == simdjson::SUCCESS) return corrupt;   // text after the object
    return values;
}

// The values of a file whose index did not read (`indexError`): a file of the earlier form
// reads as one. Any other file fails with the index's fault, or with the read's where
// reading it failed.
StorageResult<Values> readEarlierForm(const SaveFileReader& reader, const std::filesystem::path& path,
                                      const StorageError& indexError) {
    // Only Corrupt suggests another format. An Io error says nothing about the content, so it goes
    // straight back.
    if (indexError.code != StorageErrorCode::Corrupt) return indexError;
    auto earlier = readEarlierJsonFile(reader, path);
    if (!earlier && earlier.Error().code != StorageErrorCode::Io) return indexError;
    return earlier;
}

int openReadOnly(const std::filesystem::path& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }

}  // namespace

// Only builds the path and creates nothing. XDG_DATA_HOME=/data gives /data/<appFolder>; if it is
// unset or relative, HOME=/home/u gives /home/u/.local/share/<appFolder>. `appFolder` must be
// relative, since joining an absolute path would discard the base.
StorageResult<std::filesystem::path> UserDataDirectory(std::string_view appFolder) {
    // Relative values are invalid by the XDG rules and are ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return std::filesystem::path(dataHome) / appFolder;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::filesystem::path(home) / ".local" / "share" / appFolder;
    return StorageError{StorageErrorCode::NotFound, "neither XDG_DATA_HOME nor HOME names a directory"};
}

// Without a slash in the alphabet a name cannot reach another directory. Refusing a leading dot
// rules out "." and ".." and also keeps the writer's temporary files from being listed or opened
// as saves.
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxFileNameLength || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

// An empty function selects the plain read-only open.
SaveStore::SaveStore(std::filesystem::path directory, OpenForReading openForReading)
    : _directory(std::move(directory)),
      _openForReading(openForReading ? std::move(openForReading) : OpenForReading(openReadOnly)) {}

// Save, Load, Delete and placeBeside get their paths here, so a refused name stops them before
// they touch the disk.
StorageResult<std::filesystem::path> SaveStore::pathOf(std::string_view file) const {
    if (!IsPlainFileName(file)) {
        Log::Error("ERROR#savestorename1; refused file name \"{}\"", file);
        return StorageError{StorageErrorCode::InvalidName, fmt::format("\"{}\" is not a plain file name", file)};
    }
    return _directory / file;
}

// Replaces or adds one key and carries the others over unchanged. Any entry that cannot be read
// ends the save before writing starts, because the rewritten file would otherwise lose it.
StorageStatus SaveStore::Save(std::string_view file, std::string_view key, std::string_view value) {
    auto path = pathOf(file);
    if (!path) return path.Error();

    if (!simdjson::validate_utf8(value.data(), value.size()) || !simdjson::validate_utf8(key.data(), key.size()))
        return StorageError{StorageErrorCode::Corrupt, fmt::format("value for \"{}\" is not UTF-8 text", key)};
    // The file's other keys, read from it; the one saved is taken from `value`.
    std::vector<std::pair<std::string, std::string>> kept;
    // Stays false when the key is new, which decides below whether it still has to be appended.
    bool replacesAnEntry = false;
    if (auto existing = SaveFileReader::Open(path.Value(), _openForReading)) {
        auto entries = existing.Value().Index();
        if (!entries) {
            auto earlier = readEarlierForm(existing.Value(), path.Value(), entries.Error());
            if (!earlier) {
                Log::Error("ERROR#savestoresave1; {}; not overwritten", earlier.Error().message);
                return earlier.Error();
            }
            for (auto& [k, v] : earlier.Value()) {
                replacesAnEntry = replacesAnEntry || k == key;
                kept.emplace_back(k, k == key ? std::string() : std::move(v));
            }
        }
        // When the index failed, `kept` was already filled from the older form, so this loop runs
        // over an empty list.
        for (const SaveFileEntry& entry : entries ? entries.Value() : std::vector<SaveFileEntry>{}) {
            if (entry.key == key) {
                replacesAnEntry = true;
                // Holds the key's position without reading the old value, which may be large.
                kept.emplace_back(entry.key, std::string());
                continue;
            }
            auto other = existing.Value().ReadValue(entry);
            if (!other) {
                Log::Error("ERROR#savestoresave1; {}; not overwritten", other.Error().message);
                return other.Error();
            }
            kept.emplace_back(entry.key, std::move(other).Value());
        }
    } else if (existing.Error().code != StorageErrorCode::NotFound) {
        // Only a missing file may count as empty. Treating any other failure that way would
        // replace a file whose keys were not seen.
        Log::Error("ERROR#savestoresave1; {}; not overwritten", existing.Error().message);
        return existing.Error();
    }
    if (!replacesAnEntry) kept.emplace_back(std::string(key), std::string());

    std::vector<std::string> headers;
    // Needed for correctness, not just speed: `pieces` holds views into these strings, and a
    // growing vector would move them, leaving views of short headers dangling.
    headers.reserve(kept.size());
    std::vector<std::string_view> pieces{kSaveFileMagic};
    for (const auto& [k, v] : kept) {
        // `value` is written straight from the caller's memory, so it has to stay valid until the
        // write below returns.
        const std::string_view saved = k == key ? value : std::string_view(v);
        headers.push_back(SaveFileEntryHeader(k.size(), saved.size()));
        // Key "ab" with value "hello" adds the pieces "2 5\n", "ab", "hello" and "\n".
        pieces.insert(pieces.end(), {headers.back(), k, saved, "\n"});
    }

    // A directory that already exists is not an error here, so the first save and later ones take
    // the same path.
    std::error_code error;
    std::filesystem::create_directories(_directory, error);
    if (error) {
        Log::Error("ERROR#savestoredir1; cannot create {}: {}", _directory.string(), error.message());
        return StorageError{StorageErrorCode::Io, error.message()};
    }
    return WriteFileAtomically(path.Value(), pieces);
}

StorageResult<std::string> SaveStore::Load(std::string_view file, std::string_view key) const {
    auto path = pathOf(file);
    if (!path) return path.Error();
    auto reader = SaveFileReader::Open(path.Value(), _openForReading);
    if (!reader) return reader.Error();
    auto entries = reader.Value().Index();
    if (!entries) {
        auto earlier = readEarlierForm(reader.Value(), path.Value(), entries.Error());
        if (!earlier) return earlier.Error();
        // Duplicates were merged while reading, so the first match is the key's last written
        // value.
        for (auto& [k, v] : earlier.Value())
            if (k == key) return std::move(v);
        return StorageError{StorageErrorCode::NotFound, fmt::format("no key \"{}\" in {}", key, file)};
    }
    // Index returns each key once, so the first match is final and no other value is read.
    for (const SaveFileEntry& entry : entries.Value())
        if (entry.key == key) return reader.Value().ReadValue(entry);
    // A missing key and a missing file share the code NotFound; only the message tells them apart.
    return StorageError{StorageErrorCode::NotFound, fmt::format("no key \"{}\" in {}", key, file)};
}

// A refused name, a directory or a failed lookup all give false, and nothing is logged.
bool SaveStore::Exists(std::string_view file) const {
    if (!IsPlainFileName(file)) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(_directory / file, error);
}

StorageResult<std::vector<std::string>> SaveStore::ListFiles() const {
    std::vector<std::string> names;
    std::error_code error;
    // A directory that does not exist yet is an empty store, not a failure.
    if (!std::filesystem::exists(_directory, error)) return names;
    // On an error the iterator becomes the end iterator, so the loop simply stops; the check after
    // it tells a broken listing from a complete one.
    for (std::filesystem::directory_iterator it(_directory, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        // Kept apart from `error`, so an entry whose type cannot be read is skipped without ending
        // the listing.
        std::error_code typeError;
        if (IsPlainFileName(name) && it->is_regular_file(typeError)) names.push_back(std::move(name));
    }
    if (error)
        return StorageError{StorageErrorCode::Io, fmt::format("cannot list {}: {}", _directory.string(), error.message())};
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// A file that is already gone counts as deleted, so repeating the call succeeds.
StorageStatus SaveStore::Delete(std::string_view file) {
    auto path = pathOf(file);
    if (!path) return path.Error();
    if (::unlink(path.Value().c_str()) != 0 && errno != ENOENT) {
        std::string message = fmt::format("cannot delete {}: {}", path.Value().string(), std::strerror(errno));
        Log::Error("ERROR#savestoredel1; {}", message);
        return StorageError{StorageErrorCode::Io, std::move(message)};
    }
    return {};
}

// Gives back the new name, such as "a.sav.corrupt-1". Afterwards the original name is free for a
// new save.
StorageResult<std::string> SaveStore::MoveAside(std::string_view file) {
    return placeBeside(file, "corrupt", "move", renameNoReplace);
}

StorageResult<std::string> SaveStore::KeepCopy(std::string_view file, std::string_view label) {
    return placeBeside(file, label, "copy", [this](const std::filesystem::path& from, const std::filesystem::path& to) {
        // A second name for the same bytes: a save replaces the file by renaming a new one
        // over it, so the copy keeps the old content without a byte being written.
        if (::link(from.c_str(), to.c_str()) == 0) return 0;
        // A taken name and a missing source would fail the copy as well, so they go straight to
        // placeBeside; other errors lead to the full copy.
        if (errno == EEXIST || errno == ENOENT) return errno;
        // A file system without hard links: a copy written in full under the new name.
        auto reader = SaveFileReader::Open(from, _openForReading);
        // `place` speaks in errno values, so results from the reader and writer are reduced to
        // ENOENT or EIO.
        if (!reader) return reader.Error().code == StorageErrorCode::NotFound ? ENOENT : EIO;
        auto content = reader.Value().ReadWhole();
        if (!content) return EIO;
        std::error_code exists;
        // WriteFileAtomically replaces whatever has the target name, so an earlier copy has to be
        // detected before it is called.
        if (std::filesystem::exists(to, exists)) return EEXIST;
        return WriteFileAtomically(to, content.Value()) ? 0 : EIO;
    });
}

// `place` returns 0 or an errno value and must report EEXIST rather than overwrite. If
// "a.sav.corrupt-1" and "a.sav.corrupt-2" are taken, the third attempt yields "a.sav.corrupt-3".
StorageResult<std::string> SaveStore::placeBeside(
    std::string_view file, std::string_view label, std::string_view what,
    const std::function<int(const std::filesystem::path& from, const std::filesystem::path& to)>& place) {
    auto path = pathOf(file);
    if (!path) return path.Error();
    for (int n = 1;; ++n) {
        std::string keptName = fmt::format("{}.{}-{}", file, label, n);
        // Also checks the label, which becomes part of the name, and bounds the length: a 195-byte
        // name with ".corrupt-1" has 205 bytes and is refused.
        if (!IsPlainFileName(keptName))
            return StorageError{StorageErrorCode::InvalidName, fmt::format("no free name to keep {}", file)};
        const int error = place(path.Value(), _directory / keptName);
        if (error == 0) return keptName;
        if (error != EEXIST) {
            std::string message = fmt::format("cannot {} {} aside: {}", what, path.Value().string(), std::strerror(error));
            Log::Error("ERROR#savestoreaside1; {}", message);
            const auto code = error == ENOENT ? StorageErrorCode::NotFound : StorageErrorCode::Io;
            return StorageError{code, std::move(message)};
        }
    }
}

// The qualifier is required; unqualified, the name would find this member instead of the free
// function.
size_t SaveStore::RemoveStaleTemporaryFiles() { return platform::RemoveStaleTemporaryFiles(_directory); }

// Tries a real write, as permission bits alone would not reveal a full disk. The directory is
// created if needed and the probe is removed whatever the outcome.
StorageStatus SaveStore::CheckWritable() {
    std::error_code error;
    std::filesystem::create_directories(_directory, error);
    if (error) return StorageError{StorageErrorCode::Io, fmt::format("cannot create {}: {}", _directory.string(), error.message())};
    // Named as the writer names its temporary files, so a crash here leaves nothing that
    // the next start would not remove.
    std::string probe = (_directory / (TemporaryFileStem("write-check") + "XXXXXX")).string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return StorageError{StorageErrorCode::Io, fmt::format("cannot write in {}: {}", _directory.string(), std::strerror(errno))};
    // A full disk may still take an empty file; a block of bytes it does not.
    const std::string block(4096, '\0');
    // The sync matters because a file system may accept data into its cache and report a lack of
    // space only when storing it.
    const bool written = ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size()) && ::fsync(fd) == 0;
    // Saved before close and unlink, either of which may change errno.
    const int writeError = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written)
        return StorageError{StorageErrorCode::Io, fmt::format("cannot write in {}: {}", _directory.string(), std::strerror(writeError))};
    return {};
}

}  // namespace platform

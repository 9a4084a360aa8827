#include "platform/storage/save_store.h"

#include "platform/runtime/log.h"
#include "platform/storage/atomic_file.h"

#include <simdjson.h>

#include <charconv>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t kMaxFileNameLength = 200;

// A save file holds named text values, each stored as its bytes behind their lengths, so
// keys never become paths and a value of tens of megabytes (a dug island) is read and
// written with one copy, never parsed or escaped:
//
//   OVSAVE 1\n
//   <key length> <value length>\n<key><value>\n     (once per key)
//
// Anything else, a length past the end of the file included, is a damaged file.
constexpr std::string_view kMagic = "OVSAVE 1\n";
using Values = std::vector<std::pair<std::string, std::string>>;

bool readLength(std::string_view& rest, char terminator, size_t& out) {
    const size_t end = rest.find(terminator);
    if (end == std::string_view::npos || end == 0 || end > 19) return false;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + end, out);
    if (ec != std::errc{} || ptr != rest.data() + end) return false;
    rest.remove_prefix(end + 1);
    return true;
}

StorageResult<Values> decodeFile(std::string_view content, const std::filesystem::path& path) {
    const StorageError corrupt{StorageErrorCode::Corrupt, fmt::format("{} is not a save file", path.string())};
    if (content.substr(0, kMagic.size()) != kMagic) return corrupt;
    std::string_view rest = content.substr(kMagic.size());
    Values values;
    while (!rest.empty()) {
        size_t keyLength = 0, valueLength = 0;
        if (!readLength(rest, ' ', keyLength) || !readLength(rest, '\n', valueLength)) return corrupt;
        // Checked against what is left before anything is copied.
        if (keyLength > rest.size() || valueLength > rest.size() - keyLength || rest.size() - keyLength - valueLength < 1)
            return corrupt;
        if (rest[keyLength + valueLength] != '\n') return corrupt;
        std::string key(rest.substr(0, keyLength));
        std::string value(rest.substr(keyLength, valueLength));
        rest.remove_prefix(keyLength + valueLength + 1);
        auto same = std::find_if(values.begin(), values.end(), [&](const auto& kv) { return kv.first == key; });
        if (same != values.end())
            same->second = std::move(value);
        else
            values.emplace_back(std::move(key), std::move(value));
    }
    return values;
}

StorageResult<Values> readFile(const std::filesystem::path& path) {
    auto content = ReadWholeFile(path);
    if (!content) return content.Error();
    return decodeFile(content.Value(), path);
}

std::string encodeFile(const Values& values) {
    size_t size = kMagic.size();
    for (const auto& [key, value] : values) size += key.size() + value.size() + 48;
    std::string out;
    out.reserve(size);
    out += kMagic;
    for (const auto& [key, value] : values) {
        out += fmt::format("{} {}\n", key.size(), value.size());
        out += key;
        out += value;
        out += '\n';
    }
    return out;
}

// Moves `from` to `to` only if `to` does not exist, without a window in which another
// writer could be replaced.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // The file system cannot do it in one step: a hard link also refuses an existing name.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

}  // namespace

StorageResult<std::filesystem::path> UserDataDirectory(std::string_view appFolder) {
    // Relative values are invalid by the XDG rules and are ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return std::filesystem::path(dataHome) / appFolder;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::filesystem::path(home) / ".local" / "share" / appFolder;
    return StorageError{StorageErrorCode::NotFound, "neither XDG_DATA_HOME nor HOME names a directory"};
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxFileNameLength || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

SaveStore::SaveStore(std::filesystem::path directory) : _directory(std::move(directory)) {}

StorageResult<std::filesystem::path> SaveStore::pathOf(std::string_view file) const {
    if (!IsPlainFileName(file)) {
        Log::Error("ERROR#savestorename1; refused file name \"{}\"", file);
        return StorageError{StorageErrorCode::InvalidName, fmt::format("\"{}\" is not a plain file name", file)};
    }
    return _directory / file;
}

StorageStatus SaveStore::Save(std::string_view file, std::string_view key, std::string_view value) {
    auto path = pathOf(file);
    if (!path) return path.Error();

    if (!simdjson::validate_utf8(value.data(), value.size()) || !simdjson::validate_utf8(key.data(), key.size()))
        return StorageError{StorageErrorCode::Corrupt, fmt::format("value for \"{}\" is not UTF-8 text", key)};
    Values values;
    if (auto existing = readFile(path.Value())) {
        values = std::move(existing).Value();
    } else if (existing.Error().code != StorageErrorCode::NotFound) {
        Log::Error("ERROR#savestoresave1; {}; not overwritten", existing.Error().message);
        return existing.Error();
    }
    auto same = std::find_if(values.begin(), values.end(), [&](const auto& kv) { return kv.first == key; });
    if (same != values.end())
        same->second = std::string(value);
    else
        values.emplace_back(std::string(key), std::string(value));
    const std::string text = encodeFile(values);

    std::error_code error;
    std::filesystem::create_directories(_directory, error);
    if (error) {
        Log::Error("ERROR#savestoredir1; cannot create {}: {}", _directory.string(), error.message());
        return StorageError{StorageErrorCode::Io, error.message()};
    }
    return WriteFileAtomically(path.Value(), text);
}

StorageResult<std::string> SaveStore::Load(std::string_view file, std::string_view key) const {
    auto path = pathOf(file);
    if (!path) return path.Error();
    auto values = readFile(path.Value());
    if (!values) return values.Error();
    for (auto& [k, v] : values.Value())
        if (k == key) return std::move(v);
    return StorageError{StorageErrorCode::NotFound, fmt::format("no key \"{}\" in {}", key, file)};
}

bool SaveStore::Exists(std::string_view file) const {
    if (!IsPlainFileName(file)) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(_directory / file, error);
}

StorageResult<std::vector<std::string>> SaveStore::ListFiles() const {
    std::vector<std::string> names;
    std::error_code error;
    if (!std::filesystem::exists(_directory, error)) return names;
    for (std::filesystem::directory_iterator it(_directory, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code typeError;
        if (IsPlainFileName(name) && it->is_regular_file(typeError)) names.push_back(std::move(name));
    }
    if (error)
        return StorageError{StorageErrorCode::Io, fmt::format("cannot list {}: {}", _directory.string(), error.message())};
    std::sort(names.begin(), names.end());
    return names;
}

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

StorageResult<std::string> SaveStore::MoveAside(std::string_view file) {
    auto path = pathOf(file);
    if (!path) return path.Error();
    for (int n = 1;; ++n) {
        std::string keptName = fmt::format("{}.corrupt-{}", file, n);
        if (!IsPlainFileName(keptName))
            return StorageError{StorageErrorCode::InvalidName, fmt::format("no free name to keep {}", file)};
        const int error = renameNoReplace(path.Value(), _directory / keptName);
        if (error == 0) return keptName;
        if (error != EEXIST) {
            std::string message = fmt::format("cannot move {} aside: {}", path.Value().string(), std::strerror(error));
            Log::Error("ERROR#savestoreaside1; {}", message);
            const auto code = error == ENOENT ? StorageErrorCode::NotFound : StorageErrorCode::Io;
            return StorageError{code, std::move(message)};
        }
    }
}

}  // namespace platform

#include "save_file_format.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

namespace platform {
namespace {

// The longest header: two 19-digit lengths, a space and the newline.
constexpr size_t kMaxHeaderSize = 40;

bool readLength(std::string_view& rest, char terminator, size_t& out) {
    const size_t end = rest.find(terminator);
    if (end == std::string_view::npos || end == 0 || end > 19) return false;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + end, out);
    if (ec != std::errc{} || ptr != rest.data() + end) return false;
    rest.remove_prefix(end + 1);
    return true;
}

}  // namespace

StorageResult<SaveFileReader> SaveFileReader::Open(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        const auto code = error == ENOENT ? StorageErrorCode::NotFound : StorageErrorCode::Io;
        return StorageError{code, fmt::format("cannot open {}: {}", path.string(), std::strerror(error))};
    }
    return SaveFileReader(path, fd);
}

SaveFileReader::SaveFileReader(SaveFileReader&& other) noexcept
    : _path(std::move(other._path)), _fd(std::exchange(other._fd, -1)) {}

SaveFileReader::~SaveFileReader() {
    if (_fd >= 0) ::close(_fd);
}

bool SaveFileReader::readAt(uint64_t offset, char* out, size_t size) const {
    while (size > 0) {
        const ssize_t n = ::pread(_fd, out, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        out += n;
        offset += static_cast<uint64_t>(n);
        size -= static_cast<size_t>(n);
    }
    return true;
}

StorageResult<std::vector<SaveFileEntry>> SaveFileReader::Index() const {
    struct stat info {};
    if (::fstat(_fd, &info) != 0) {
        return StorageError{StorageErrorCode::Io, fmt::format("cannot read {}: {}", _path.string(), std::strerror(errno))};
    }
    const StorageError corrupt{StorageErrorCode::Corrupt, fmt::format("{} is not a save file", _path.string())};
    const auto fileSize = static_cast<uint64_t>(info.st_size);
    char magic[kSaveFileMagic.size()];
    if (fileSize < sizeof magic || !readAt(0, magic, sizeof magic) ||
        std::string_view(magic, sizeof magic) != kSaveFileMagic) {
        return corrupt;
    }
    std::vector<SaveFileEntry> entries;
    uint64_t at = sizeof magic;
    while (at < fileSize) {
        char header[kMaxHeaderSize];
        const size_t headerRead = static_cast<size_t>(std::min<uint64_t>(sizeof header, fileSize - at));
        if (!readAt(at, header, headerRead)) return corrupt;
        std::string_view rest(header, headerRead);
        size_t keySize = 0, valueSize = 0;
        if (!readLength(rest, ' ', keySize) || !readLength(rest, '\n', valueSize)) return corrupt;
        at += headerRead - rest.size();
        // Checked against what is left before anything is read.
        const uint64_t left = fileSize - at;
        if (keySize > left || valueSize > left - keySize || left - keySize - valueSize < 1) return corrupt;
        SaveFileEntry entry{std::string(keySize, '\0'), at + keySize, valueSize};
        char end = 0;
        if (!readAt(at, entry.key.data(), keySize) || !readAt(entry.valueOffset + valueSize, &end, 1) || end != '\n') {
            return corrupt;
        }
        at = entry.valueOffset + valueSize + 1;
        auto same = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.key == entry.key; });
        if (same != entries.end())
            *same = std::move(entry);
        else
            entries.push_back(std::move(entry));
    }
    return entries;
}

StorageResult<std::string> SaveFileReader::ReadValue(const SaveFileEntry& entry) const {
    std::string value(entry.valueSize, '\0');
    if (!readAt(entry.valueOffset, value.data(), value.size())) {
        return StorageError{StorageErrorCode::Io, fmt::format("cannot read the value of \"{}\" in {} whole", entry.key, _path.string())};
    }
    return value;
}

std::string SaveFileEntryHeader(size_t keySize, size_t valueSize) { return fmt::format("{} {}\n", keySize, valueSize); }

}  // namespace platform

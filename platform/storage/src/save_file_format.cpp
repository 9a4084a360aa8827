/*
 * Reads a save file by position and formats the entry headers its writer needs. Index walks the
 * file from header to header, noting where each value lies without reading it, and ReadValue later
 * fetches one value from the noted place. The reader owns its descriptor and reads with pread, so
 * no method depends on a file position left by another. System failures are reported from errno,
 * which must reach readError unchanged.
 */
#include "save_file_format.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

// The longest header: two 19-digit lengths, a space and the newline.
constexpr size_t kMaxHeaderSize = 40;
constexpr size_t kIndexWindowSize = 64 * 1024;

// Reads the digits before `terminator` and moves `rest` past it: "12 5\n" with a space gives 12
// and leaves "5\n". On failure `rest` stays where it was, but `out` may already have been written.
bool readLength(std::string_view& rest, char terminator, size_t& out) {
    const size_t end = rest.find(terminator);
    // At most 19 digits fit in an unsigned 64-bit number whatever they are; a 20-digit one might
    // not. An empty number is refused too.
    if (end == std::string_view::npos || end == 0 || end > 19) return false;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + end, out);
    // from_chars stops at the first character that is no digit, so "12x" would pass as 12 without
    // the pointer check.
    if (ec != std::errc{} || ptr != rest.data() + end) return false;
    rest.remove_prefix(end + 1);
    return true;
}

}  // namespace

StorageResult<SaveFileReader> SaveFileReader::Open(const std::filesystem::path& path, const OpenForReading& openForReading) {
    const int fd = openForReading(path);
    if (fd < 0) {
        // Copied first, because the formatting below may change errno.
        const int error = errno;
        const auto code = error == ENOENT ? StorageErrorCode::NotFound : StorageErrorCode::Io;
        return StorageError{code, fmt::format("cannot open {}: {}", path.string(), std::strerror(error))};
    }
    return SaveFileReader(path, fd);
}

// The source is left with -1, so its destructor does not close the descriptor this object now
// owns.
SaveFileReader::SaveFileReader(SaveFileReader&& other) noexcept
    : _path(std::move(other._path)), _fd(std::exchange(other._fd, -1)) {}

SaveFileReader::~SaveFileReader() {
    if (_fd >= 0) ::close(_fd);
}

// pread may return fewer bytes than asked, so the loop goes on from where it stopped. A size of 0
// succeeds without a system call.
SaveFileReader::ReadOutcome SaveFileReader::readAt(uint64_t offset, char* out, size_t size) const {
    while (size > 0) {
        const ssize_t n = ::pread(_fd, out, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ReadOutcome::Failed;
        if (n == 0) return ReadOutcome::Short;
        out += n;
        offset += static_cast<uint64_t>(n);
        size -= static_cast<size_t>(n);
    }
    return ReadOutcome::Read;
}

StorageError SaveFileReader::readError(std::string_view what) const {
    return StorageError{StorageErrorCode::Io, fmt::format("cannot read {} of {}: {}", what, _path.string(), std::strerror(errno))};
}

StorageResult<std::vector<SaveFileEntry>> SaveFileReader::Index() const {
    struct stat info {};
    if (::fstat(_fd, &info) != 0) return readError("the size");
    const StorageError corrupt{StorageErrorCode::Corrupt, fmt::format("{} is not a save file", _path.string())};
    const auto fileSize = static_cast<uint64_t>(info.st_size);
    char magic[kSaveFileMagic.size()];
    // A file shorter than the magic, an empty one included, is damaged; one that holds just the
    // magic is valid and has no entries.
    if (fileSize < sizeof magic) return corrupt;
    if (const ReadOutcome read = readAt(0, magic, sizeof magic); read != ReadOutcome::Read) {
        return read == ReadOutcome::Failed ? readError("the start") : corrupt;
    }
    if (std::string_view(magic, sizeof magic) != kSaveFileMagic) return corrupt;
    // Headers and keys are read through a window of the file: the entries of a file of
    // many small keys take a few reads, not three each.
    std::vector<char> window(kIndexWindowSize);
    uint64_t windowStart = 0;
    size_t windowSize = 0;
    // Serves a small read from the window, refilling it from the requested offset when the range
    // is not wholly inside. A key longer than the window is read directly.
    auto readSmall = [&](uint64_t offset, char* out, size_t size) {
        if (size > window.size()) return readAt(offset, out, size);
        if (offset < windowStart || offset + size > windowStart + windowSize) {
            windowStart = offset;
            // Cannot wrap: the callers below ask only for offsets before `fileSize`.
            windowSize = static_cast<size_t>(std::min<uint64_t>(window.size(), fileSize - offset));
            if (const ReadOutcome read = readAt(offset, window.data(), windowSize); read != ReadOutcome::Read) {
                // The failed read may have overwritten part of the window, so its old content must
                // not be served again.
                windowSize = 0;
                return read;
            }
            if (size > windowSize) return ReadOutcome::Short;
        }
        std::memcpy(out, window.data() + (offset - windowStart), size);
        return ReadOutcome::Read;
    };
    std::vector<SaveFileEntry> entries;
    // Where each key's entry is in `entries`: a file of many keys opens in linear time.
    std::unordered_map<std::string, size_t> slotOfKey;
    uint64_t at = sizeof magic;
    // With "3 5\nkeyhello\n" at offset 9, the key starts at 13, the value at 16, the closing
    // newline is at 21 and the next entry starts at 22.
    while (at < fileSize) {
        char header[kMaxHeaderSize];
        const size_t headerRead = static_cast<size_t>(std::min<uint64_t>(sizeof header, fileSize - at));
        if (const ReadOutcome read = readSmall(at, header, headerRead); read != ReadOutcome::Read) {
            return read == ReadOutcome::Failed ? readError("an entry") : corrupt;
        }
        std::string_view rest(header, headerRead);
        size_t keySize = 0, valueSize = 0;
        if (!readLength(rest, ' ', keySize) || !readLength(rest, '\n', valueSize)) return corrupt;
        // The header buffer usually reaches into the key or beyond; only the bytes that were
        // parsed count as consumed.
        at += headerRead - rest.size();
        // Checked against what is left before anything is read.
        const uint64_t left = fileSize - at;
        // Subtracting step by step avoids the sum of two huge lengths, which could wrap and look
        // small. The last test leaves room for the closing newline.
        if (keySize > left || valueSize > left - keySize || left - keySize - valueSize < 1) return corrupt;
        SaveFileEntry entry{std::string(keySize, '\0'), at + keySize, valueSize};
        char end = 0;
        ReadOutcome read = readSmall(at, entry.key.data(), keySize);
        // The value is skipped and only the byte behind it is read, which catches lengths that do
        // not match the content.
        if (read == ReadOutcome::Read) read = readSmall(entry.valueOffset + valueSize, &end, 1);
        if (read == ReadOutcome::Failed) return readError("an entry");
        if (read == ReadOutcome::Short || end != '\n') return corrupt;
        at = entry.valueOffset + valueSize + 1;
        // Keys a, b, a yield two entries: a, pointing at its second value, then b.
        const auto [slot, isNew] = slotOfKey.try_emplace(entry.key, entries.size());
        if (isNew)
            entries.push_back(std::move(entry));
        else
            entries[slot->second] = std::move(entry);
    }
    return entries;
}

// `entry` must come from this reader's Index, which has checked that its range lies inside the
// file. A file that has shrunk since then gives Io, not Corrupt.
StorageResult<std::string> SaveFileReader::ReadValue(const SaveFileEntry& entry) const {
    std::string value(entry.valueSize, '\0');
    if (readAt(entry.valueOffset, value.data(), value.size()) != ReadOutcome::Read) {
        return StorageError{StorageErrorCode::Io, fmt::format("cannot read the value of \"{}\" in {} whole", entry.key, _path.string())};
    }
    return value;
}

StorageResult<std::string> SaveFileReader::ReadWholeStartingWith(char firstByte) const {
    char first = 0;
    if (const ReadOutcome read = readAt(0, &first, 1); read != ReadOutcome::Read || first != firstByte) {
        if (read == ReadOutcome::Failed) return readError("the start");
        return StorageError{StorageErrorCode::Corrupt, fmt::format("{} is not a save file", _path.string())};
    }
    return ReadWhole();
}

// The size is taken once, so bytes appended during the read are left out.
StorageResult<std::string> SaveFileReader::ReadWhole() const {
    struct stat info {};
    if (::fstat(_fd, &info) != 0) return readError("the size");
    std::string content(static_cast<size_t>(info.st_size), '\0');
    const ReadOutcome read = readAt(0, content.data(), content.size());
    if (read == ReadOutcome::Failed) return readError("the content");
    if (read == ReadOutcome::Short) return StorageError{StorageErrorCode::Io, fmt::format("{} shrank while read", _path.string())};
    return content;
}

std::string SaveFileEntryHeader(size_t keySize, size_t valueSize) { return fmt::format("{} {}\n", keySize, valueSize); }

}  // namespace platform

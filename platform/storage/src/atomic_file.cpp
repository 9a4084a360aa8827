#include "platform/storage/atomic_file.h"

#include "platform/runtime/log.h"
#include "uncached_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace platform {
namespace {

std::string errnoText(int error) { return std::strerror(error); }

constexpr std::string_view kTemporarySuffix = "XXXXXX";

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether `fd` is still the file at `path`: a file removed as stale (or replaced) is not.
bool stillAt(int fd, const char* path) {
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path, &named) == 0 && sameFile(opened, named);
}

// Closes the descriptor it holds unless released; removes the temp file unless kept.
// The file is locked from its creation to its close: a file of this name that nobody
// holds locked is what a killed write left.
class TempFile {
public:
    explicit TempFile(const std::string& pathTemplate) {
        // A start-up clean-up may take a file in the instant between its creation and its
        // lock; then the file is gone and another is made.
        for (int attempt = 0; attempt < 8; ++attempt) {
            _path = pathTemplate;
            _fd = ::mkstemp(_path.data());
            if (_fd < 0) break;
            // Where the file system has no locks the clean-up cannot take the file either.
            int locked;
            while ((locked = ::flock(_fd, LOCK_EX)) != 0 && errno == EINTR) {
            }
            if (locked != 0 || stillAt(_fd, _path.c_str())) return;
            ::close(_fd);
            _fd = -1;
            errno = EAGAIN;
        }
        _path.clear();
    }
    ~TempFile() {
        if (_fd >= 0) ::close(_fd);
        if (!_path.empty()) ::unlink(_path.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int Fd() const { return _fd; }
    const std::string& Path() const { return _path; }
    bool Valid() const { return _fd >= 0; }

    // Close explicitly: on some file systems the close reports the write error.
    bool Close() {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }
    void Keep() { _path.clear(); }

private:
    std::string _path;
    int _fd = -1;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Small pieces (a file of many short keys) are gathered into one buffer, so they cost
// a few writes rather than one each.
bool writeGathered(int fd, std::span<const std::string_view> pieces) {
    constexpr size_t bufferSize = 64 * 1024;
    std::string buffer;
    for (const std::string_view piece : pieces) {
        if (buffer.size() + piece.size() > bufferSize) {
            if (!writeAll(fd, buffer)) return false;
            buffer.clear();
        }
        if (piece.size() >= bufferSize) {
            if (!writeAll(fd, piece)) return false;
        } else {
            buffer.append(piece);
        }
    }
    return writeAll(fd, buffer);
}

bool syncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a directory
    ::close(fd);
    return synced;
}

StorageStatus fail(const std::filesystem::path& target, std::string_view step, int error) {
    std::string message = fmt::format("{} {}: {}", step, target.string(), errnoText(error));
    Log::Error("ERROR#atomicwrite1; {}", message);
    return StorageError{StorageErrorCode::Io, std::move(message)};
}

}  // namespace

StorageStatus WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    return WriteFileAtomically(target, std::span<const std::string_view>(&bytes, 1));
}

StorageStatus WriteFileAtomically(const std::filesystem::path& target, std::span<const std::string_view> pieces) {
    const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
    TempFile temp((directory / (TemporaryFileStem(target.filename().string()) + std::string(kTemporarySuffix))).string());
    if (!temp.Valid()) return fail(target, "cannot create a temporary file for", errno);
    // mkstemp makes the file private; saves are ordinary user files.
    if (::fchmod(temp.Fd(), 0644) != 0) return fail(target, "cannot set the mode of the temporary file for", errno);
    // Past the cache only when it pays: a small file is written and synced at once anyway.
    constexpr size_t uncachedFrom = size_t{8} << 20;
    size_t size = 0;
    for (const std::string_view piece : pieces) size += piece.size();
    if (size >= uncachedFrom) {
        if (!WriteUncached(temp.Fd(), pieces)) return fail(target, "cannot write", errno);
    } else {
        if (!writeGathered(temp.Fd(), pieces)) return fail(target, "cannot write", errno);
    }
    if (::fsync(temp.Fd()) != 0) return fail(target, "cannot sync", errno);
    if (!temp.Close()) return fail(target, "cannot close", errno);
    if (::rename(temp.Path().c_str(), target.c_str()) != 0) return fail(target, "cannot replace", errno);
    temp.Keep();
    // The new content is in place; without the directory sync it may not survive a crash.
    if (!syncDirectory(directory)) return fail(target, "cannot sync the directory of", errno);
    return {};
}

std::string TemporaryFileStem(std::string_view fileName) { return fmt::format(".{}.tmp-", fileName); }

namespace {

// ".<name>.tmp-" and the six letters or digits mkstemp puts in place of the X's.
bool isTemporaryFileName(std::string_view name) {
    constexpr std::string_view marker = ".tmp-";
    if (name.size() < 1 + 1 + marker.size() + kTemporarySuffix.size() || name.front() != '.') return false;
    const std::string_view unique = name.substr(name.size() - kTemporarySuffix.size());
    const bool uniqueOk = std::all_of(unique.begin(), unique.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    return uniqueOk && name.substr(name.size() - kTemporarySuffix.size() - marker.size(), marker.size()) == marker;
}

}  // namespace

size_t RemoveStaleTemporaryFiles(const std::filesystem::path& directory) {
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return 0;
    DIR* listing = ::fdopendir(dirFd);
    if (listing == nullptr) {
        ::close(dirFd);
        return 0;
    }
    size_t removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!isTemporaryFileName(name)) continue;
        // Never follows a link, never blocks on a FIFO someone named like one of ours.
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {}, named {};
        // Held: a running write. Taken: its writer is gone, and no new writer can use the file.
        const bool stale = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                           ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, named);
        if (stale && ::unlinkat(dirFd, entry->d_name, 0) == 0) {
            Log::Info("removed {}, left by a save that did not finish", (directory / name).string());
            ++removed;
        }
        ::close(fd);
    }
    ::closedir(listing);
    return removed;
}

StorageResult<std::string> ReadWholeFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        const auto code = error == ENOENT ? StorageErrorCode::NotFound : StorageErrorCode::Io;
        return StorageError{code, fmt::format("cannot open {}: {}", path.string(), errnoText(error))};
    }
    std::string content;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return StorageError{StorageErrorCode::Io, fmt::format("cannot read {}: {}", path.string(), errnoText(error))};
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

}  // namespace platform

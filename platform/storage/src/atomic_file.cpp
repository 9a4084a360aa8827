#include "platform/storage/atomic_file.h"

#include "platform/runtime/log.h"
#include "uncached_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace platform {
namespace {

std::string errnoText(int error) { return std::strerror(error); }

// Closes the descriptor it holds unless released; removes the temp file unless kept.
class TempFile {
public:
    explicit TempFile(std::string pathTemplate) : _path(std::move(pathTemplate)) {
        _fd = ::mkstemp(_path.data());
        if (_fd < 0) _path.clear();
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
    TempFile temp((directory / ("." + target.filename().string() + ".tmp-XXXXXX")).string());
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
        for (const std::string_view piece : pieces) {
            if (!writeAll(temp.Fd(), piece)) return fail(target, "cannot write", errno);
        }
    }
    if (::fsync(temp.Fd()) != 0) return fail(target, "cannot sync", errno);
    if (!temp.Close()) return fail(target, "cannot close", errno);
    if (::rename(temp.Path().c_str(), target.c_str()) != 0) return fail(target, "cannot replace", errno);
    temp.Keep();
    // The new content is in place; without the directory sync it may not survive a crash.
    if (!syncDirectory(directory)) return fail(target, "cannot sync the directory of", errno);
    return {};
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

#include "uncached_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

// Direct writes go in whole blocks from aligned memory; 4 KB covers the usual disks.
constexpr size_t kBlock = 4096;
constexpr size_t kChunk = size_t{4} << 20;

struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};

bool setDirect(int fd, bool direct) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, direct ? flags | O_DIRECT : flags & ~O_DIRECT) == 0;
}

// Writes all of `bytes`; a file system that refuses a direct write is written through
// the cache from there on.
bool writeAll(int fd, const char* bytes, size_t size, bool& direct) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EINVAL && direct && setDirect(fd, false)) {
                direct = false;
                continue;
            }
            return false;
        }
        bytes += n;
        size -= static_cast<size_t>(n);
        // A short direct write leaves the position off the block grid: the rest is cached.
        if (direct && size > 0 && static_cast<size_t>(n) % kBlock != 0) {
            if (!setDirect(fd, false)) return false;
            direct = false;
        }
    }
    return true;
}

}  // namespace

bool WriteUncached(int fd, std::span<const std::string_view> pieces) {
    std::unique_ptr<char, FreeDeleter> chunk(static_cast<char*>(std::aligned_alloc(kBlock, kChunk)));
    bool direct = chunk && setDirect(fd, true);
    if (!direct) {
        for (const std::string_view piece : pieces) {
            bool cached = false;
            if (!writeAll(fd, piece.data(), piece.size(), cached)) return false;
        }
        return true;
    }
    size_t filled = 0;
    for (std::string_view piece : pieces) {
        while (!piece.empty()) {
            const size_t n = std::min(piece.size(), kChunk - filled);
            std::memcpy(chunk.get() + filled, piece.data(), n);
            filled += n;
            piece.remove_prefix(n);
            if (filled == kChunk) {
                if (!writeAll(fd, chunk.get(), filled, direct)) return false;
                filled = 0;
            }
        }
    }
    // The last part of a block goes through the cache: a direct write takes whole blocks.
    const size_t whole = direct ? filled / kBlock * kBlock : filled;
    if (whole > 0 && !writeAll(fd, chunk.get(), whole, direct)) return false;
    if (whole < filled) {
        if (direct && !setDirect(fd, false)) return false;
        bool cached = false;
        if (!writeAll(fd, chunk.get() + whole, filled - whole, cached)) return false;
    }
    return true;
}

}  // namespace platform

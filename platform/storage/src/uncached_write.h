#pragma once
// Writes a big file past the page cache. A save of a dug island is tens of megabytes
// that are synced at once anyway; through the cache, the kernel first finds and clears
// a fresh page for every 4 KB of it, which here costs several times the disk write.
#include <span>
#include <string_view>

namespace platform {

// Writes `pieces` one after another at the position of `fd` (a new, empty file), straight
// to the disk where the file system allows it and through the cache where it does not.
// False with errno set on a failure.
bool WriteUncached(int fd, std::span<const std::string_view> pieces);

}  // namespace platform

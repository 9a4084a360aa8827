#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include "platform/storage/storage_result.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Replaces `target` with `bytes` so that a crash or a failed write leaves either the old
// file or the new one, never a mix: the bytes go to a temporary file in the same
// directory, which is synced, renamed over the target, and the directory is synced.
// A failure is logged and returned; before the rename the old file is untouched. The
// directory must exist.
StorageStatus WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);
// The same for a file made of `pieces` one after another, which spares joining them.
StorageStatus WriteFileAtomically(const std::filesystem::path& target, std::span<const std::string_view> pieces);

// The whole content of a regular file. NotFound when there is no file.
StorageResult<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace platform

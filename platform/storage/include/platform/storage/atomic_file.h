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
// directory must exist. The temporary file is locked while it is written, which tells
// it from the leftovers of a killed write.
StorageStatus WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);
// The same for a file made of `pieces` one after another, which spares joining them.
StorageStatus WriteFileAtomically(const std::filesystem::path& target, std::span<const std::string_view> pieces);

// Removes the temporary files that writes into `directory` killed midway left behind:
// only names of the form ".<file>.tmp-XXXXXX" (what the writer makes) that are regular
// files and that no writer holds, so a save still being written by another running
// game is never touched. Returns how many went.
size_t RemoveStaleTemporaryFiles(const std::filesystem::path& directory);

// The name stem the writer gives a temporary file for `fileName`: ".<fileName>.tmp-".
std::string TemporaryFileStem(std::string_view fileName);

// The whole content of a regular file. NotFound when there is no file.
StorageResult<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace platform

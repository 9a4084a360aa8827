#pragma once
// The save store's file format. A save file holds named text values, each stored as its
// bytes behind their lengths, so keys never become paths and a value of tens of
// megabytes (a dug island) is read and written with one copy, never parsed or escaped:
//
//   OVSAVE 1\n
//   <key length> <value length>\n<key><value>\n     (once per key)
//
// Anything else, a length past the end of the file included, is a damaged file. A file
// is indexed from its headers alone, so a save or a load touches only the values it
// needs: the dug island's text is neither read to save it anew nor copied twice to load.
#include "platform/storage/save_store.h"
#include "platform/storage/storage_result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SaveFileEntry {
    std::string key;
    uint64_t valueOffset = 0;
    size_t valueSize = 0;
};

// An open save file for reading.
class SaveFileReader {
public:
    // NotFound when there is no file, Io when it cannot be opened. `openForReading`
    // gives the descriptor (or -1 with errno set).
    static StorageResult<SaveFileReader> Open(const std::filesystem::path& path, const OpenForReading& openForReading);
    SaveFileReader(SaveFileReader&& other) noexcept;
    SaveFileReader& operator=(SaveFileReader&&) = delete;
    SaveFileReader(const SaveFileReader&) = delete;
    ~SaveFileReader();

    // Every key once, in the order of its first entry, where its last entry's value
    // lies (a key written twice keeps the later value). Corrupt when the file does not
    // decode, Io when it cannot be read. Linear in the number of entries.
    StorageResult<std::vector<SaveFileEntry>> Index() const;

    StorageResult<std::string> ReadValue(const SaveFileEntry& entry) const;

    // The whole file, for the store's earlier form: refused as Corrupt, before anything
    // more is read, unless its first byte is `firstByte`.
    StorageResult<std::string> ReadWholeStartingWith(char firstByte) const;
    StorageResult<std::string> ReadWhole() const;

private:
    SaveFileReader(std::filesystem::path path, int fd) : _path(std::move(path)), _fd(fd) {}
    enum class ReadOutcome { Read, Short, Failed };
    // Reads exactly `size` bytes at `offset` into `out`; Failed (errno set) when the
    // system refuses, Short when the file ends first.
    ReadOutcome readAt(uint64_t offset, char* out, size_t size) const;
    StorageError readError(std::string_view what) const;

    std::filesystem::path _path;
    int _fd;
};

// The header of one entry, "<key length> <value length>\n".
std::string SaveFileEntryHeader(size_t keySize, size_t valueSize);

inline constexpr std::string_view kSaveFileMagic = "OVSAVE 1\n";

}  // namespace platform

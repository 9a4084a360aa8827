/*
 * Writes and reads real files, each test in its own temporary directory, to check that a write
 * either replaces the target completely or leaves it as it was. Failures are forced through a file
 * size limit, a directory in the target's place or a missing parent directory. After a write the
 * tests look at the returned status, the target's content and, in several cases, the directory
 * listing, where a leftover temporary file would show up.
 */
#include "platform/storage/atomic_file.h"

#include "ov_test/temp_directory.h"
#include "platform/runtime/log.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

using platform::ReadWholeFile;
using platform::StorageErrorCode;
using platform::WriteFileAtomically;

// Goes around the code under test, so the old content does not depend on it. The temporary stream
// closes at the end of the statement, which flushes the text.
void writePlain(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// Directory iteration has no defined order, hence the sort. Hidden names are listed too, so
// temporary files with a leading dot are seen.
std::vector<std::string> entriesOf(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Caps the size of any file this process writes, so a write fails half-way the way a
// full disk would; works even for root, which permission bits would not stop.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_saved);
        // By default SIGXFSZ ends the process. Ignored, it lets the write call fail with EFBIG
        // instead, so this must come before the limit is lowered.
        _savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _saved;
        // Lowers the soft limit and keeps the hard one, since an unprivileged process could not
        // raise the hard limit again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the handler, so no write can meet the low limit with the
        // fatal default action in place.
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _savedHandler);
    }

private:
    rlimit _saved{};
    void (*_savedHandler)(int) = nullptr;
};

TEST(AtomicFile, WritesANewFileAndReplacesAnOldOne) {
    ov_test::TempDirectory dir;
    const auto target = dir.Path() / "save";
    ASSERT_TRUE(WriteFileAtomically(target, "first"));
    ASSERT_TRUE(WriteFileAtomically(target, "second, longer"));
    auto content = ReadWholeFile(target);
    ASSERT_TRUE(content);
    EXPECT_EQ(content.Value(), "second, longer");
    EXPECT_EQ(entriesOf(dir.Path()), std::vector<std::string>{"save"});  // no temp file left
}

TEST(AtomicFile, KeepsTheOldFileWhenTheWriteFailsHalfWay) {
    ov_test::TempDirectory dir;
    const auto target = dir.Path() / "save";
    writePlain(target, "old content");
    platform::LogCapture log;
    {
        // The limit applies to the whole process, so the block ends before the checks below. If an
        // assertion returns early, the destructor still lifts it.
        FileSizeLimit limit(64);
        const auto status = WriteFileAtomically(target, std::string(1 << 20, 'x'));
        ASSERT_FALSE(status);
        EXPECT_EQ(status.Error().code, StorageErrorCode::Io);
    }
    EXPECT_TRUE(log.Contains("ERROR#atomicwrite1"));
    EXPECT_EQ(ReadWholeFile(target).Value(), "old content");
    EXPECT_EQ(entriesOf(dir.Path()), std::vector<std::string>{"save"});
}

TEST(AtomicFile, FailsWithoutTouchingAnythingWhenTheTargetCannotBeReplaced) {
    ov_test::TempDirectory dir;
    const auto target = dir.Path() / "taken";
    // A plain file cannot be renamed over a directory, so the write has to fail even though its
    // parent is writable.
    std::filesystem::create_directory(target);
    writePlain(target / "inside", "kept");
    platform::LogCapture log;
    EXPECT_FALSE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(ReadWholeFile(target / "inside").Value(), "kept");
    EXPECT_EQ(entriesOf(dir.Path()), std::vector<std::string>{"taken"});
}

TEST(AtomicFile, FailsWhenTheDirectoryIsMissing) {
    ov_test::TempDirectory dir;
    platform::LogCapture log;
    // The write does not create missing parent directories.
    EXPECT_FALSE(WriteFileAtomically(dir.Path() / "missing" / "save", "x"));
    EXPECT_TRUE(log.Contains("ERROR#atomicwrite1"));
}

TEST(AtomicFile, ReadTellsAMissingFileFromOneThatCannotBeRead) {
    ov_test::TempDirectory dir;
    EXPECT_EQ(ReadWholeFile(dir.Path() / "none").Error().code, StorageErrorCode::NotFound);
    // On Linux a directory opens for reading and then fails in read(), so this error comes from a
    // later step than a missing file's.
    EXPECT_EQ(ReadWholeFile(dir.Path()).Error().code, StorageErrorCode::Io);  // a directory
}

TEST(AtomicFile, KeepsEveryByte) {
    ov_test::TempDirectory dir;
    std::string bytes;
    // 768 bytes hold each byte value three times, including NUL and newline, which text handling
    // might cut or convert.
    for (int i = 0; i < 256 * 3; ++i) bytes.push_back(static_cast<char>(i));
    ASSERT_TRUE(WriteFileAtomically(dir.Path() / "bin", bytes));
    EXPECT_EQ(ReadWholeFile(dir.Path() / "bin").Value(), bytes);
}

// Big files are written past the page cache in whole blocks, their last part through it:
// sizes on and off the block grid, from pieces that cross the writer's chunks.
TEST(AtomicFile, KeepsEveryByteOfABigFileFromItsPieces) {
    ov_test::TempDirectory dir;
    // 8 MiB and 12 MiB + 4096 are multiples of 4096; 13 MiB + 4097 ends one byte past a multiple.
    for (const size_t size : {size_t{8} << 20, (size_t{12} << 20) + 4096, (size_t{13} << 20) + 4097}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        // The pattern shifts from block to block, so swapped or repeated neighbours show: byte 0
        // is 0, while byte 4096 is 4096 * 131 / 128 = 4192, which is 96 modulo 256.
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131) >> 7);
        const std::string_view all(bytes);
        // The pieces meet at offsets 10, 5 MiB + 10 and 5 MiB + 11, none of them a multiple of
        // 4096.
        const std::vector<std::string_view> pieces = {all.substr(0, 10), all.substr(10, 5 << 20),
                                                      all.substr(10 + (5 << 20), 1), all.substr(11 + (5 << 20))};
        ASSERT_TRUE(WriteFileAtomically(dir.Path() / "big", pieces));
        // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of content.
        EXPECT_TRUE(ReadWholeFile(dir.Path() / "big").Value() == bytes);
    }
    EXPECT_EQ(entriesOf(dir.Path()), std::vector<std::string>{"big"});
}

TEST(AtomicFile, KeepsTheOldFileWhenABigWriteFailsHalfWay) {
    ov_test::TempDirectory dir;
    const auto target = dir.Path() / "save";
    writePlain(target, "old content");
    platform::LogCapture log;
    {
        // Leaves room for 9 of the 16 MiB, so a large part can be written before the failure.
        FileSizeLimit limit(size_t{9} << 20);
        EXPECT_FALSE(WriteFileAtomically(target, std::string(size_t{16} << 20, 'x')));
    }
    EXPECT_TRUE(log.Contains("ERROR#atomicwrite1"));
    EXPECT_EQ(ReadWholeFile(target).Value(), "old content");
    EXPECT_EQ(entriesOf(dir.Path()), std::vector<std::string>{"save"});
}

}  // namespace

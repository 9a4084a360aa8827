// The store on a machine that fails: refused reads, killed writes, many keys.
#include "platform/storage/save_store.h"

#include "ov_test/temp_directory.h"
#include "platform/runtime/log.h"
#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

using platform::SaveStore;
using platform::StorageErrorCode;

class SaveStoreFaults : public ::testing::Test {
protected:
    ov_test::TempDirectory root;
    SaveStore store{root.Path() / "saves"};

    void writeRaw(const std::string& file, const std::string& text) {
        std::filesystem::create_directories(store.Directory());
        std::ofstream(store.Directory() / file, std::ios::binary) << text;
    }
    std::string readRaw(const std::string& file) {
        auto bytes = platform::ReadWholeFile(store.Directory() / file);
        return bytes ? bytes.Value() : std::string();
    }
    // The same directory, where opening `file` for reading fails with `error`.
    SaveStore refusing(std::string file, int error) {
        return SaveStore(store.Directory(), [file, error](const std::filesystem::path& path) {
            if (path.filename() == file) {
                errno = error;
                return -1;
            }
            return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        });
    }
};

// A refused read is no damaged file: Io, and a save does not replace the file.
TEST_F(SaveStoreFaults, AFileTheSystemRefusesToReadIsIoAndIsNotOverwritten) {
    ASSERT_TRUE(store.Save("f", "k", "kept"));
    const std::string bytes = readRaw("f");
    for (const int error : {EACCES, EIO}) {
        SaveStore refused = refusing("f", error);
        EXPECT_EQ(refused.Load("f", "k").Error().code, StorageErrorCode::Io);
        platform::LogCapture quiet;
        EXPECT_FALSE(refused.Save("f", "k", "new"));
        EXPECT_EQ(readRaw("f"), bytes);
    }
}

// Files of the earlier JSON form are told by their first byte: anything else is refused
// without being read whole, and a refused read of one is Io as well.
TEST_F(SaveStoreFaults, AFileNeitherFormIsRefusedFromItsFirstByte) {
    writeRaw("f", std::string(1 << 20, '['));
    EXPECT_EQ(store.Load("f", "k").Error().code, StorageErrorCode::Corrupt);
    writeRaw("g", R"({"k":"v","k":"w"})");
    EXPECT_EQ(store.Load("g", "k").Value(), "w");
}

// Linear in the entries: a file of 80,000 small keys (bench_storage times it) opens,
// each key holding its last value.
TEST_F(SaveStoreFaults, AFileOfManyKeysOpensWithEachKeysLastValue) {
    constexpr int keys = 80000;
    std::string file = "OVSAVE 1\n";
    for (int i = 0; i < keys; ++i) {
        const std::string key = "key" + std::to_string(i);
        file += std::to_string(key.size()) + " 1\n" + key + "a\n";
    }
    file += "8 1\nkey12345b\n";
    writeRaw("many", file);
    EXPECT_EQ(store.Load("many", "key12345").Value(), "b");
    EXPECT_EQ(store.Load("many", "key79999").Value(), "a");
    ASSERT_TRUE(store.Save("many", "key0", "c"));
    const std::string saved = readRaw("many");
    EXPECT_EQ(saved.size(), file.size() - std::string("8 1\nkey12345b\n").size());
    EXPECT_EQ(store.Load("many", "key0").Value(), "c");
    EXPECT_EQ(store.Load("many", "key12345").Value(), "b");
}

TEST_F(SaveStoreFaults, AKeptCopyStaysAsItWasThroughLaterSaves) {
    ASSERT_TRUE(store.Save("f", "k", "old"));
    const std::string old = readRaw("f");
    EXPECT_EQ(store.KeepCopy("f", "before").Value(), "f.before-1");
    EXPECT_EQ(store.KeepCopy("f", "before").Value(), "f.before-2");
    ASSERT_TRUE(store.Save("f", "k", "new"));
    EXPECT_EQ(readRaw("f.before-1"), old);
    EXPECT_EQ(readRaw("f.before-2"), old);
    EXPECT_EQ(store.Load("f", "k").Value(), "new");
    platform::LogCapture quiet;
    EXPECT_EQ(store.KeepCopy("missing", "before").Error().code, StorageErrorCode::NotFound);
}

// A write holds its temporary file locked to the end: the clean-up of a start that runs
// meanwhile leaves it, and takes only what a killed write left.
TEST_F(SaveStoreFaults, TheCleanUpTakesOnlyTemporaryFilesNobodyHolds) {
    writeRaw(".f.tmp-AAAAAA", "killed midway");
    writeRaw(".f.tmp-BBBBBB", "being written");
    const int writer = ::open((store.Directory() / ".f.tmp-BBBBBB").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    EXPECT_EQ(store.RemoveStaleTemporaryFiles(), 1u);
    EXPECT_FALSE(std::filesystem::exists(store.Directory() / ".f.tmp-AAAAAA"));
    EXPECT_TRUE(std::filesystem::exists(store.Directory() / ".f.tmp-BBBBBB"));
    ::close(writer);
    EXPECT_EQ(store.RemoveStaleTemporaryFiles(), 1u);
    // A save leaves no temporary file, and one saved after a clean-up still lands.
    ASSERT_TRUE(store.Save("f", "k", "v"));
    EXPECT_EQ(store.RemoveStaleTemporaryFiles(), 0u);
    EXPECT_EQ(store.Load("f", "k").Value(), "v");
}

TEST_F(SaveStoreFaults, CheckWritableCreatesTheFolderOrSaysWhyNot) {
    EXPECT_TRUE(store.CheckWritable());
    EXPECT_TRUE(std::filesystem::is_directory(store.Directory()));
    EXPECT_TRUE(store.ListFiles().Value().empty());
    EXPECT_EQ(store.RemoveStaleTemporaryFiles(), 0u);

    std::ofstream(root.Path() / "file") << "x";
    SaveStore blocked(root.Path() / "file" / "saves");
    const auto result = blocked.CheckWritable();
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Error().code, StorageErrorCode::Io);
}

}  // namespace

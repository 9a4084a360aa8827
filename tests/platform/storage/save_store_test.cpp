/*
 * Drives a store that keeps text values under keys, in named files below one directory. Each test
 * gets a fresh temporary root, and the raw helpers go around the store to plant or inspect exact
 * bytes, which is how the file layout and the older JSON form are tested. One rule runs through
 * many tests: a file that cannot be parsed is reported and left untouched, never replaced by a
 * save. The last part checks how the user's data directory follows from environment variables,
 * which are put back after each block.
 */
#include "platform/storage/save_store.h"

#include "ov_test/temp_directory.h"
#include "platform/runtime/log.h"
#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

using platform::SaveStore;
using platform::StorageErrorCode;

class SaveStoreTest : public ::testing::Test {
protected:
    ov_test::TempDirectory root;
    // Declared after root because its initialiser reads root's path. The "saves" folder does not
    // exist until something creates it.
    SaveStore store{root.Path() / "saves"};

    void writeRaw(const std::string& file, const std::string& text) {
        // An output stream does not create directories, and a test may plant a file before the
        // store has saved anything.
        std::filesystem::create_directories(store.Directory());
        std::ofstream(store.Directory() / file) << text;
    }
    std::string readRaw(const std::string& file) { return platform::ReadWholeFile(store.Directory() / file).Value(); }
    // A file holding `text` neither loads nor is replaced by a save, which logs one error.
    void expectUnreadableAndKept(const std::string& text) {
        SCOPED_TRACE(text);
        writeRaw("broken", text);
        EXPECT_EQ(store.Load("broken", "k").Error().code, StorageErrorCode::Corrupt);
        // Capturing starts after the load, so the single error counted below belongs to the save.
        platform::LogCapture log;
        EXPECT_FALSE(store.Save("broken", "k", "new"));
        EXPECT_EQ(readRaw("broken"), text);
        EXPECT_EQ(log.Errors().size(), 1u);
    }
};

TEST_F(SaveStoreTest, SavesAndLoadsValuesUnderKeysPerFile) {
    ASSERT_TRUE(store.Save("progress", "a", "one"));
    ASSERT_TRUE(store.Save("progress", "b", "two"));
    // Saving an existing key replaces its value and must carry the file's other keys along; "b" is
    // read back below to prove it.
    ASSERT_TRUE(store.Save("progress", "a", "uno"));
    ASSERT_TRUE(store.Save("other", "a", "elsewhere"));
    EXPECT_EQ(store.Load("progress", "a").Value(), "uno");
    EXPECT_EQ(store.Load("progress", "b").Value(), "two");
    EXPECT_EQ(store.Load("other", "a").Value(), "elsewhere");
}

TEST_F(SaveStoreTest, KeepsAnyTextValue) {
    // Mixes quotes, backslashes, line breaks and a four-byte UTF-8 character, any of which would
    // break a format that relied on separators or incomplete escaping.
    const std::string value = "{\"json\": [1, 2]}\n\t\"quoted\" \\ ünïcödé \xF0\x9F\x98\x80";
    ASSERT_TRUE(store.Save("f", "k", value));
    EXPECT_EQ(store.Load("f", "k").Value(), value);
}

TEST_F(SaveStoreTest, RefusesAValueThatIsNotText) {
    ASSERT_TRUE(store.Save("f", "k", "kept"));
    // The bytes 0xFF and 0xFE never occur in UTF-8. The value is refused before the file changes,
    // so the earlier one survives.
    EXPECT_EQ(store.Save("f", "k", "\xFF\xFE").Error().code, StorageErrorCode::Corrupt);
    EXPECT_EQ(store.Load("f", "k").Value(), "kept");
}

TEST_F(SaveStoreTest, MissingFileOrKeyIsNotFound) {
    // A missing file and a missing key give the same code, so a caller cannot tell them apart by
    // it.
    EXPECT_EQ(store.Load("progress", "a").Error().code, StorageErrorCode::NotFound);
    ASSERT_TRUE(store.Save("progress", "a", "x"));
    EXPECT_EQ(store.Load("progress", "b").Error().code, StorageErrorCode::NotFound);
}

TEST_F(SaveStoreTest, ExistsListsAndDeletes) {
    EXPECT_FALSE(store.Exists("b"));
    EXPECT_TRUE(store.ListFiles().Value().empty());  // no directory yet
    ASSERT_TRUE(store.Save("b", "k", "v"));
    ASSERT_TRUE(store.Save("a", "k", "v"));
    writeRaw(".b.tmp-123456", "half-written");  // a temp file of an interrupted write
    std::filesystem::create_directory(store.Directory() / "folder");
    EXPECT_TRUE(store.Exists("b"));
    EXPECT_FALSE(store.Exists("folder"));
    // The names come back sorted although "b" was saved first, without the temporary file and the
    // folder.
    EXPECT_EQ(store.ListFiles().Value(), (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(store.Delete("b"));
    // Deleting a file that is already gone counts as success, so a repeated delete is harmless.
    EXPECT_TRUE(store.Delete("b"));  // already gone
    EXPECT_FALSE(store.Exists("b"));
    EXPECT_EQ(store.ListFiles().Value(), std::vector<std::string>{"a"});
}

TEST_F(SaveStoreTest, UnreadableFileIsCorruptAndIsNotOverwritten) {
    // In turn: an empty file, no JSON, JSON that is not an object, a value that is not a string,
    // and an object without its closing brace. An empty file is damage, not a store without keys.
    for (const std::string text : {"", "not json", "[\"an\", \"array\"]", "{\"k\": 5}", "{\"k\": \"v\""}) {
        expectUnreadableAndKept(text);
    }
}

TEST_F(SaveStoreTest, FilesOfTheEarlierJsonFormStillReadAndAreRewrittenByTheNextSave) {
    // The raw string holds JSON escapes, which loading must turn into a real quote and a real
    // newline.
    writeRaw("old", R"({"k":"v \"quoted\"\n","other":"kept"})");
    EXPECT_EQ(store.Load("old", "k").Value(), "v \"quoted\"\n");
    ASSERT_TRUE(store.Save("old", "k", "new"));
    EXPECT_EQ(store.Load("old", "k").Value(), "new");
    EXPECT_EQ(store.Load("old", "other").Value(), "kept");
    // rfind with position 0 can match nowhere but at the start, so a result of 0 means the file
    // begins with the new header.
    EXPECT_EQ(platform::ReadWholeFile(store.Directory() / "old").Value().rfind("OVSAVE 1\n", 0), 0u);
}

TEST_F(SaveStoreTest, RefusesNamesThatCouldLeaveTheDirectory) {
    // Saved first, so that the directory exists and the listing at the end has known content.
    ASSERT_TRUE(store.Save("inside", "k", "v"));
    // The name with a NUL needs its explicit length of 5, or the string would end after "nul" and
    // be a valid name. The 201 letters are plain characters, refused for their number.
    const std::vector<std::string> names = {
        "",       ".",       "..",          "../escape", "a/b",          "/etc/passwd", ".hidden", "a\\b",
        "sp ace", "tab\tx", "x\n", std::string("nul\0x", 5), std::string(201, 'n'), "..%2F", "ü"};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        platform::LogCapture log;
        EXPECT_EQ(store.Save(name, "k", "v").Error().code, StorageErrorCode::InvalidName);
        EXPECT_EQ(store.Load(name, "k").Error().code, StorageErrorCode::InvalidName);
        EXPECT_EQ(store.Delete(name).Error().code, StorageErrorCode::InvalidName);
        EXPECT_EQ(store.MoveAside(name).Error().code, StorageErrorCode::InvalidName);
        EXPECT_FALSE(store.Exists(name));
        EXPECT_TRUE(log.Contains("ERROR#savestorename1"));
    }
    // Nothing was created or removed anywhere under the test root.
    std::vector<std::string> all;
    // Lists from the root, one level above the store, so a file made through "../escape" would
    // appear. The two expected entries lie one inside the other, so the order is fixed without
    // sorting.
    for (const auto& e : std::filesystem::recursive_directory_iterator(root.Path()))
        all.push_back(std::filesystem::relative(e.path(), root.Path()).string());
    EXPECT_EQ(all, (std::vector<std::string>{"saves", "saves/inside"}));
}

TEST_F(SaveStoreTest, AcceptsThePlainNamesTheGameUses) {
    // Two dots inside a name are fine, as in "x..y"; the names refused above are "..", and others
    // with a leading dot or a character outside the plain set.
    for (const char* name : {"player_progress_v1", "wexmoorly_storage_data.txt", "a-b.c_d", "x..y"}) {
        EXPECT_TRUE(platform::IsPlainFileName(name)) << name;
    }
}

TEST_F(SaveStoreTest, MoveAsideKeepsEveryEarlierCopy) {
    writeRaw("progress", "broken 1");
    EXPECT_EQ(store.MoveAside("progress").Value(), "progress.corrupt-1");
    writeRaw("progress", "broken 2");
    // Occupies number 2 beforehand, so the second move must skip to 3 instead of overwriting this
    // file.
    writeRaw("progress.corrupt-2", "kept by hand");
    EXPECT_EQ(store.MoveAside("progress").Value(), "progress.corrupt-3");
    EXPECT_FALSE(store.Exists("progress"));
    EXPECT_EQ(readRaw("progress.corrupt-1"), "broken 1");
    EXPECT_EQ(readRaw("progress.corrupt-2"), "kept by hand");
    EXPECT_EQ(readRaw("progress.corrupt-3"), "broken 2");
}

TEST_F(SaveStoreTest, MoveAsideOfAMissingFileIsNotFound) {
    platform::LogCapture log;
    EXPECT_EQ(store.MoveAside("progress").Error().code, StorageErrorCode::NotFound);
}

// The file's layout: values behind their lengths, the last entry of a key winning.
TEST_F(SaveStoreTest, WritesValuesBehindTheirLengths) {
    ASSERT_TRUE(store.Save("f", "k", "one"));
    ASSERT_TRUE(store.Save("f", "other", "vv"));
    ASSERT_TRUE(store.Save("f", "k", "three\n"));
    // Each entry is the key's length, the value's length and a newline, then key and value with
    // nothing between them, then a newline. "1 6" covers "k" and "three\n"; the second newline
    // ends the entry. Saving "k" again keeps its place ahead of "other".
    EXPECT_EQ(readRaw("f"), std::string("OVSAVE 1\n1 6\nkthree\n\n5 2\nothervv\n"));
}

TEST_F(SaveStoreTest, ALaterEntryOfAKeyWinsAndASaveKeepsOneEntry) {
    writeRaw("f", "OVSAVE 1\n1 1\nka\n5 2\nothervv\n1 1\nkb\n");
    EXPECT_EQ(store.Load("f", "k").Value(), "b");
    ASSERT_TRUE(store.Save("f", "other", "w"));
    // The save drops the outdated entry: "k" stays in its first position with its last value "b",
    // and "other" gets the new length 1.
    EXPECT_EQ(readRaw("f"), std::string("OVSAVE 1\n1 1\nkb\n5 1\notherw\n"));
    EXPECT_TRUE(store.Load("f", "nothing").Error().code == StorageErrorCode::NotFound);
}

TEST_F(SaveStoreTest, AFileWithNoEntriesHasNoKeys) {
    // The header alone is a valid file without keys, unlike a file of zero bytes, which is
    // corrupt.
    writeRaw("f", "OVSAVE 1\n");
    EXPECT_EQ(store.Load("f", "k").Error().code, StorageErrorCode::NotFound);
    ASSERT_TRUE(store.Save("f", "k", "v"));
    EXPECT_EQ(store.Load("f", "k").Value(), "v");
}

TEST_F(SaveStoreTest, ADamagedLayoutIsCorruptAndIsNotOverwritten) {
    // Most rows bend the valid entry "1 3", "kabc" in one place. "1 9" promises nine value bytes
    // where four remain. The row of zeros still means 3 but is refused for its digit count; any
    // number of 19 digits fits in 64 unsigned bits. In the last row a good first entry does not
    // save the file.
    const std::vector<std::string> damaged = {
        "OVSAVE 2\n1 1\nka\n",                    // another format
        "OVSAVE 1\n1 9\nkabc\n",                  // a value past the end
        "OVSAVE 1\n9 1\nkabc\n",                  // a key past the end
        "OVSAVE 1\n1 3\nkabcX",                    // no newline after the value
        "OVSAVE 1\n1 3\nkabc",                     // cut after the value
        "OVSAVE 1\n1 x\nkabc\n",                  // a length that is no number
        "OVSAVE 1\n 3\nkabc\n",                   // a missing length
        "OVSAVE 1\n1 3\nkabc\n1 ",                // a header cut short
        "OVSAVE 1\n1 00000000000000000003\nkabc\n",  // a length of more than 19 digits
        "OVSAVE 1\n1 1\nka\n1 1\nkb",             // a later entry cut short
    };
    for (const std::string& text : damaged) expectUnreadableAndKept(text);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied at once, because the pointer from getenv may become invalid when setenv changes
        // the variable.
        if (const char* old = std::getenv(name)) _old = old;
        // A null value removes the variable, which differs from setting it to an empty string.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty _old means the variable was not set before, so it is removed again.
    ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    // Holds the pointer without copying the text, so the name must outlive the object; the string
    // literals used below do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(UserDataDirectory, FollowsXdgDataHomeThenHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/home");
        ScopedEnv home("HOME", "/home/player");
        // An absolute XDG_DATA_HOME wins over HOME, and the default folder name is appended to it.
        EXPECT_EQ(platform::UserDataDirectory().Value(), "/data/home/ostrivale");
    }
    {
        // A relative path is passed over as if unset, so the result falls back to .local/share
        // under HOME.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(platform::UserDataDirectory("game").Value(), "/home/player/.local/share/game");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        // With neither variable set the call reports an error rather than making up a location.
        EXPECT_FALSE(platform::UserDataDirectory());
    }
}

}  // namespace

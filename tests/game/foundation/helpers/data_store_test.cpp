/*
 * Checks the path of a record from its fields to JSON, optionally through encryption, to a file
 * and back. The fixture gives each test its own temporary directory and raw access to the file, so
 * tests can plant text for DataSaver to load or inspect what it wrote. Fixed JSON and cipher texts
 * pin the stored format byte for byte. The failure tests check that a bad read or write is
 * reported and leaves both the record in memory and the file as they were.
 */
#include "wexmoorly/utils/encryption/encryption_string.h"
#include "wexmoorly/utils/storage/data_saver.h"

#include "ov_test/temp_directory.h"
#include "platform/runtime/log.h"
#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using Wexmoorly::Utils::Encryption::EncryptionSettings;
using Wexmoorly::Utils::Encryption::EncryptionString;
using Wexmoorly::Utils::Storage::DataContainer;
using Wexmoorly::Utils::Storage::DataSaver;
using Wexmoorly::Utils::Storage::DataStoreSettings;
using Wexmoorly::Utils::Storage::Json;
using Wexmoorly::Utils::Storage::ReadField;

struct PlainRecord : DataContainer {
    int level = 1;
    double coins = 0;
    std::string name = "hero";
    bool sound = true;

    // The key order is part of the stored format, since the written text is compared byte for byte
    // with kGoldenJson.
    Json ToJson() const override { return {{"level", level}, {"coins", coins}, {"name", name}, {"sound", sound}}; }
    bool FromJson(const Json& json) override {
        // Reading stops at the first field that fails, so a false result can leave the object half
        // filled: {"level":3,"sound":1} sets level to 3 and then fails on sound. An absent field
        // does not count as a failure.
        return ReadField(json, "level", level) && ReadField(json, "coins", coins) && ReadField(json, "name", name) &&
               ReadField(json, "sound", sound);
    }
    // SecretRecord has no operator of its own and is compared through this one, as its base.
    friend bool operator==(const PlainRecord& a, const PlainRecord& b) {
        return a.level == b.level && a.coins == b.coins && a.name == b.name && a.sound == b.sound;
    }
};

// Differs from PlainRecord only in the flag, so both produce the same JSON and share one default
// file name. A test that stores both kinds has to name the files itself.
struct SecretRecord : PlainRecord {
    bool UseEncryption() const override { return true; }
};

// The text of a record written with the default settings, computed independently with
// the openssl command line: PBKDF2-HMAC-SHA1 (1000 rounds, password and salt below) for
// key and IV, then AES-256-CBC over the UTF-16LE text.
constexpr const char* kGoldenJson = R"({"level":3,"coins":12.5,"name":"Ünï ⛏","sound":false})";
// The 53 characters of kGoldenJson make 106 bytes of UTF-16, padded to 112, which gives 152 base64
// characters.
constexpr const char* kGoldenCipher =
    "qadvT3ldpyRq0IlZS8NEOgDa1EJoNzVJ7kHjfv2Cr74cfCjaOdkfkh94iTwom3ZXj0pD4CYoqOQ+cj+eMUdJl02xmPklu7ve/HnyrKOxJG7myBV8"
    "m1HtYttA+eapsTxJFuV+fYlTvGIJI2Zxqx0OsA==";

// Every field differs from its default, so a field lost on the way shows up in the comparison.
template <typename T>
T goldenRecord() {
    T record;
    record.level = 3;
    record.coins = 12.5;
    record.name = "Ünï ⛏";
    record.sound = false;
    return record;
}

class DataStoreTest : public ::testing::Test {
protected:
    // Must stay the first member: settings and file are built from its path, and members are
    // initialised in declaration order.
    ov_test::TempDirectory dir;
    // The data subdirectory is only named here, not created, so tests can tell whether the saver
    // made it.
    DataStoreSettings settings{dir.Path() / "data", {}};
    std::filesystem::path file = dir.Path() / "data" / "wexmoorly_storage_data.txt";

    void writeRaw(const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps line ends and zero bytes exactly as given. The temporary stream closes
        // at the end of the statement, so the text is on disk before a saver reads it.
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string readRaw() { return platform::ReadWholeFile(file).Value(); }
};

TEST_F(DataStoreTest, DefaultsAreTheKnownValues) {
    // Files encrypted with the defaults can be read only while these values stay the same, and
    // kGoldenCipher depends on them too.
    const EncryptionSettings defaults;
    EXPECT_EQ(defaults.password, "qmz475");
    EXPECT_EQ(defaults.salt.size(), 13u);
    EXPECT_EQ(defaults.iterations, 1000);
    EXPECT_EQ(PlainRecord().StoredFileName(), "wexmoorly_storage_data.txt");
    EXPECT_FALSE(PlainRecord().UseEncryption());
}

TEST_F(DataStoreTest, FirstUseWithoutAFileGivesAFreshRecordAndWritesNothing) {
    DataSaver<PlainRecord> saver(settings);
    EXPECT_EQ(saver.Data(), PlainRecord());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DataStoreTest, WritesCompactJsonAndALineFeed) {
    DataSaver<PlainRecord> saver(settings);
    saver.SetData(std::make_unique<PlainRecord>(goldenRecord<PlainRecord>()));
    // Nothing has created the data directory yet, so SaveData has to do it.
    ASSERT_TRUE(saver.SaveData());
    EXPECT_EQ(readRaw(), std::string(kGoldenJson) + "\n");
}

TEST_F(DataStoreTest, EncryptedTextMatchesTheIndependentlyComputedCipher) {
    DataSaver<SecretRecord> saver(settings);
    saver.SetData(std::make_unique<SecretRecord>(goldenRecord<SecretRecord>()));
    ASSERT_TRUE(saver.SaveData());
    EXPECT_EQ(readRaw(), std::string(kGoldenCipher) + "\n");
    // Encrypt returns bare base64; the line feed seen in the file is added when saving.
    EXPECT_EQ(EncryptionString::Encrypt("Hello, island!", {}).Value(), "T8waHYKBOrk7rrMy5KO3+kBRt/RRw5xL//1Yvd3ziRQ=");
}

TEST_F(DataStoreTest, WriteThenReadGivesAnEqualRecordWithAndWithoutEncryption) {
    {
        // These savers are gone when the block ends, so the records compared below can only come
        // from disk.
        DataSaver<PlainRecord> saver(settings, "plain.txt");
        saver.SetData(std::make_unique<PlainRecord>(goldenRecord<PlainRecord>()));
        ASSERT_TRUE(saver.SaveData());
        DataSaver<SecretRecord> secret(settings, "secret.txt");
        secret.SetData(std::make_unique<SecretRecord>(goldenRecord<SecretRecord>()));
        ASSERT_TRUE(secret.SaveData());
    }
    DataSaver<PlainRecord> plain(settings, "plain.txt");
    DataSaver<SecretRecord> secret(settings, "secret.txt");
    EXPECT_EQ(plain.Data(), goldenRecord<PlainRecord>());
    EXPECT_EQ(secret.Data(), goldenRecord<SecretRecord>());
}

TEST_F(DataStoreTest, ReadsTheGoldenCipherEvenWithPlusTurnedIntoBlanks) {
    std::string mangled = kGoldenCipher;
    std::replace(mangled.begin(), mangled.end(), '+', ' ');
    // Without a plus sign in the cipher the replacement would change nothing and the test would
    // prove nothing.
    ASSERT_NE(mangled, kGoldenCipher);
    writeRaw(mangled + "\r\n");
    DataSaver<SecretRecord> saver(settings);
    EXPECT_EQ(saver.Data(), goldenRecord<SecretRecord>());
}

TEST_F(DataStoreTest, ResetOverwritesTheFileWithAFreshRecord) {
    writeRaw(std::string(kGoldenJson) + "\n");
    DataSaver<PlainRecord> saver(settings);
    EXPECT_EQ(saver.Data().level, 3);
    ASSERT_TRUE(saver.ResetData());
    EXPECT_EQ(saver.Data(), PlainRecord());
    EXPECT_EQ(readRaw(), PlainRecord().ToJson().dump() + "\n");
}

TEST_F(DataStoreTest, MissingFieldsKeepTheirDefaults) {
    // Also shows that a whole number is accepted for a double field and that unknown keys are
    // ignored.
    writeRaw(R"({"coins": 7, "unknown": [1, 2]})");
    DataSaver<PlainRecord> saver(settings);
    PlainRecord expected;
    expected.coins = 7;
    EXPECT_EQ(saver.Data(), expected);
}

TEST_F(DataStoreTest, UnreadableTextIsReportedAndKeepsTheRecordInMemory) {
    // Covers text that is no JSON, roots that are not objects, values of the wrong type, a number
    // beyond the range of int, invalid UTF-8 and a cut-off object. The zero bytes need an explicit
    // length, because a string built from the bare literal would end at the first one.
    const std::vector<std::string> plainTexts = {
        "not json", "[1, 2]", "\"text\"", R"({"level": "three"})", R"({"level": 1.5})", R"({"level": 99999999999})",
        R"({"sound": 1})", std::string("{\"name\": \"\xFF\"}"), "{\"level\": 3", std::string("\0\0\0", 3),
    };
    for (const auto& text : plainTexts) {
        SCOPED_TRACE(text);
        writeRaw(text);
        DataSaver<PlainRecord> saver(settings);
        // Opened before the first Data() call, because that call does the loading and logs the
        // error.
        platform::LogCapture log;
        EXPECT_EQ(saver.Data(), PlainRecord());  // the failed first load leaves the fresh record
        EXPECT_TRUE(log.Contains("ERROR#datastoreload2"));
        saver.Data().level = 42;
        EXPECT_FALSE(saver.LoadData());
        EXPECT_EQ(saver.Data().level, 42);
        EXPECT_EQ(readRaw(), text);  // nothing is written on a failed read
    }
}

TEST_F(DataStoreTest, UnreadableCipherIsReported) {
    std::string badPadding = kGoldenCipher;
    // This character belongs to the last 16-byte block, and changing it scrambles that whole block
    // on decryption, padding included. The condition makes sure that the character really changes.
    badPadding[badPadding.size() - 5] = badPadding[badPadding.size() - 5] == 'A' ? 'B' : 'A';
    const std::string plainJsonEncrypted = EncryptionString::Encrypt("[1]", {}).Value();
    // Each text fails at a different point: "qadv" decodes to three bytes, less than one block,
    // while the last entry decrypts properly but holds an array instead of an object.
    for (const std::string& text : {std::string(""), std::string("!!!!"), std::string("qadv"), badPadding,
                                    std::string(kGoldenJson), plainJsonEncrypted}) {
        SCOPED_TRACE(text);
        writeRaw(text);
        DataSaver<SecretRecord> saver(settings);
        platform::LogCapture log;
        EXPECT_EQ(saver.Data(), SecretRecord());
        EXPECT_TRUE(log.Contains("ERROR#datastoreload2"));
    }
}

TEST_F(DataStoreTest, AWrongPasswordDoesNotRead) {
    writeRaw(kGoldenCipher);
    DataStoreSettings other = settings;
    other.encryption.password = "abc123";
    DataSaver<SecretRecord> saver(other);
    platform::LogCapture log;
    EXPECT_FALSE(saver.LoadData());
}

TEST_F(DataStoreTest, AFailedWriteKeepsTheOldFileAndTheRecord) {
    writeRaw(std::string(kGoldenJson) + "\n");
    DataSaver<PlainRecord> saver(settings);
    // Data() loads level 3 from the file and the change to 9 stays in memory, so the checks below
    // can tell file and record apart.
    saver.Data().level = 9;
    // The target name is taken by a directory, so the final rename fails.
    DataSaver<PlainRecord> blocked(settings, "blocked");
    // The inner directory keeps the target from being empty, so it cannot simply be removed and
    // replaced.
    std::filesystem::create_directories(settings.directory / "blocked" / "inside");
    platform::LogCapture log;
    EXPECT_FALSE(blocked.SaveData());
    EXPECT_TRUE(log.Contains("ERROR#atomicwrite1"));
    EXPECT_TRUE(std::filesystem::is_directory(settings.directory / "blocked" / "inside"));
    EXPECT_EQ(readRaw(), std::string(kGoldenJson) + "\n");
    EXPECT_EQ(saver.Data().level, 9);
}

TEST_F(DataStoreTest, FileNamesCannotLeaveTheDataDirectory) {
    for (const char* name : {"../escape.txt", "/tmp/escape.txt", "sub/file.txt", ".."}) {
        SCOPED_TRACE(name);
        DataSaver<PlainRecord> saver(settings, name);
        platform::LogCapture log;
        EXPECT_EQ(saver.SaveData().Error().code, platform::StorageErrorCode::InvalidName);
        EXPECT_TRUE(log.Contains("ERROR#datastorename1"));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "escape.txt"));
    // The name is refused before anything is created, so even the data directory must be absent.
    EXPECT_FALSE(std::filesystem::exists(settings.directory));
}

TEST(EncryptionString, RoundTripsAnyText) {
    // The last text fills 32 bytes of UTF-16, exactly two cipher blocks, so padding adds a whole
    // third one. The empty text is padding only, and the four-byte character needs a surrogate
    // pair.
    for (const char* text : {"", "a", "{\"k\":\"v\"}", "Ünïcödé ⛏ \xF0\x9F\x92\x8E", "exactly sixteen!"}) {
        auto cipher = EncryptionString::Encrypt(text, {});
        ASSERT_TRUE(cipher) << text;
        EXPECT_EQ(EncryptionString::Decrypt(cipher.Value(), {}).Value(), text);
    }
}

TEST(EncryptionString, RejectsTextThatIsNotUtf8) {
    // This byte opens a two-byte sequence that never continues, so it has no UTF-16 form to
    // encrypt.
    EXPECT_EQ(EncryptionString::Encrypt("\xC3", {}).Error().code, platform::StorageErrorCode::Corrupt);
}

TEST(EncryptionString, OtherSaltOtherCipher) {
    EncryptionSettings other;
    // Has 13 characters like the default salt, so only the content differs.
    other.salt = "another-salt!";
    EXPECT_NE(EncryptionString::Encrypt("text", other).Value(), EncryptionString::Encrypt("text", {}).Value());
}

}  // namespace

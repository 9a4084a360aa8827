// Any bytes in the data store's file must read as a record or as an error: plain text,
// encrypted text, and (to get past the padding check) bytes that decrypt to anything.
#include "platform/runtime/log.h"
#include "platform/storage/crypto.h"
#include "wexmoorly/utils/storage/data_store_text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using Wexmoorly::Utils::Storage::DataContainer;
using Wexmoorly::Utils::Storage::Json;
using Wexmoorly::Utils::Storage::ReadField;

struct FuzzRecord : DataContainer {
    int level = 1;
    std::int64_t coins = 0;
    double ratio = 0.5;
    float volume = 1.0f;
    std::string name;
    bool sound = true;

    Json ToJson() const override {
        return {{"level", level}, {"coins", coins}, {"ratio", ratio}, {"volume", volume}, {"name", name}, {"sound", sound}};
    }
    bool FromJson(const Json& json) override {
        return ReadField(json, "level", level) && ReadField(json, "coins", coins) && ReadField(json, "ratio", ratio) &&
               ReadField(json, "volume", volume) && ReadField(json, "name", name) && ReadField(json, "sound", sound);
    }
};

struct EncryptedFuzzRecord : FuzzRecord {
    bool UseEncryption() const override { return true; }
};

// One key-derivation round instead of the real count: the reading code is the same, and
// the fuzzer gets through many more inputs. The seed ciphers are made with this setting.
const Wexmoorly::Utils::Encryption::EncryptionSettings kSettings{.iterations = 1};

template <typename Record>
void readAndRewrite(std::string_view text) {
    auto record = Wexmoorly::Utils::Storage::ParseStoredRecord<Record>(text, kSettings);
    if (!record || !record.Value()) return;
    // What was read must write back.
    auto rewritten = Wexmoorly::Utils::Storage::EncodeStoredText(record.Value()->ToJson(), record.Value()->UseEncryption(),
                                                                kSettings);
    (void)rewritten;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetSink([](const platform::LogLine&) {}, /*echo=*/false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readAndRewrite<FuzzRecord>(text);
    readAndRewrite<EncryptedFuzzRecord>(text);

    // The same bytes as the plaintext of a valid cipher: reaches the UTF-16 and JSON steps.
    static const auto key = platform::Pbkdf2HmacSha1(platform::AsBytes(kSettings.password),
                                                     platform::AsBytes(kSettings.salt), kSettings.iterations, 48)
                                .Value();
    const std::span<const std::uint8_t> keyBytes(key.data(), 32), ivBytes(key.data() + 32, 16);
    auto cipher = platform::AesCbcEncrypt(keyBytes, ivBytes, {data, size});
    if (cipher) readAndRewrite<EncryptedFuzzRecord>(platform::Base64Encode(cipher.Value()));
    return 0;
}

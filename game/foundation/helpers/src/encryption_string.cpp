/*
 * Encrypt goes from UTF-8 through UTF-16LE and AES-CBC to Base64; Decrypt undoes these steps in
 * reverse, and both stop at the first error. Each call derives key and IV anew from the settings,
 * so the output holds the cipher text alone.
 */
#include "wexmoorly/utils/encryption/encryption_string.h"

#include "platform/storage/crypto.h"
#include "platform/storage/text_encoding.h"

#include <algorithm>

namespace Wexmoorly::Utils::Encryption {
namespace {

using platform::Bytes;
using platform::StorageResult;

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kIvSize = 16;

// Key then IV, taken one after the other from the same PBKDF2 stream.
struct KeyMaterial {
    Bytes key;
    Bytes iv;
};

StorageResult<KeyMaterial> deriveKey(const EncryptionSettings& settings) {
    // One request for 48 bytes: 0 to 31 become the key, 32 to 47 the IV. Changing the sizes or
    // their order makes existing files unreadable.
    auto stream = platform::Pbkdf2HmacSha1(platform::AsBytes(settings.password), platform::AsBytes(settings.salt),
                                           settings.iterations, kKeySize + kIvSize);
    if (!stream) return stream.Error();
    const Bytes& bytes = stream.Value();
    return KeyMaterial{Bytes(bytes.begin(), bytes.begin() + kKeySize), Bytes(bytes.begin() + kKeySize, bytes.end())};
}

}  // namespace

StorageResult<std::string> EncryptionString::Encrypt(std::string_view clearText, const EncryptionSettings& key) {
    auto utf16 = platform::EncodeUtf16Le(clearText);
    if (!utf16) return utf16.Error();
    auto material = deriveKey(key);
    if (!material) return material.Error();
    auto cipher = platform::AesCbcEncrypt(material.Value().key, material.Value().iv, utf16.Value());
    if (!cipher) return cipher.Error();
    return platform::Base64Encode(cipher.Value());
}

StorageResult<std::string> EncryptionString::Decrypt(std::string_view cipherText, const EncryptionSettings& key) {
    std::string base64(cipherText);
    // The Base64 alphabet has no blank, so this cannot alter a valid character: "ab cd" becomes
    // "ab+cd". It must run before decoding.
    std::replace(base64.begin(), base64.end(), ' ', '+');
    auto cipher = platform::Base64Decode(base64);
    // Malformed Base64 ends here, before the cost of the key derivation.
    if (!cipher) return cipher.Error();
    auto material = deriveKey(key);
    if (!material) return material.Error();
    auto utf16 = platform::AesCbcDecrypt(material.Value().key, material.Value().iv, cipher.Value());
    if (!utf16) return utf16.Error();
    // A wrong key can pass the padding check by chance; this decoding may still reject the bytes.
    return platform::DecodeUtf16Le(utf16.Value());
}

}  // namespace Wexmoorly::Utils::Encryption

/*
 * Runs AES in CBC mode and PBKDF2 with HMAC-SHA1 through OpenSSL, taking spans and returning
 * freshly allocated bytes or an error. Encryption and decryption share one helper that differs
 * only by a direction flag, so key, IV and length checks are the same for both. Ciphertext that
 * cannot be right comes back as Corrupt; unusable arguments and library failures come back as
 * Crypto. No state is kept from one call to the next.
 */
#include "platform/storage/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace platform {
namespace {

// The IV in CBC mode has this length too, whatever the key size.
constexpr std::size_t kAesBlockSize = 16;

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// The key length alone picks the AES variant; null tells the caller that no variant fits.
const EVP_CIPHER* aesCbcForKey(std::size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

StorageError cryptoError(std::string message) { return StorageError{StorageErrorCode::Crypto, std::move(message)}; }

// The values are the ones EVP_CipherInit_ex expects for its direction argument, so they must not
// be renumbered.
enum class Direction { Decrypt = 0, Encrypt = 1 };

// OpenSSL's default block padding stays on: 5 plain bytes encrypt to 16, and 16 encrypt to 32,
// since a full block of padding is then added.
StorageResult<Bytes> aesCbc(Direction direction, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> input) {
    const EVP_CIPHER* cipher = aesCbcForKey(key.size());
    if (cipher == nullptr) return cryptoError(fmt::format("an AES key has 16, 24 or 32 bytes, not {}", key.size()));
    if (iv.size() != kAesBlockSize) return cryptoError(fmt::format("an AES IV has 16 bytes, not {}", iv.size()));
    // Encryption takes any length, even none, because padding fills the last block; padded
    // ciphertext is therefore at least one whole block.
    if (direction == Direction::Decrypt && (input.empty() || input.size() % kAesBlockSize != 0))
        return StorageError{StorageErrorCode::Corrupt, "ciphertext is not a whole number of AES blocks"};
    // OpenSSL counts in int. Holding back one block keeps the padded output length within int as
    // well.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - kAesBlockSize)
        return cryptoError("input too large for one cipher call");

    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), static_cast<int>(direction)) != 1)
        return cryptoError("cannot start the AES cipher");

    // One spare block covers the padding. Decrypting 32 bytes that hold 20 of text reserves 48,
    // gets 16 from the update and 4 from the final step, and is cut to 20 below.
    Bytes output(input.size() + kAesBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return cryptoError("AES cipher step failed");
    int finalWritten = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        // Only decryption can fail here, and only on bad padding: a wrong key or damaged bytes.
        return StorageError{StorageErrorCode::Corrupt, "ciphertext padding does not check"};
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

}  // namespace

StorageResult<Bytes> Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                    int iterations, std::size_t length) {
    if (iterations < 1) return cryptoError("PBKDF2 needs at least one iteration");
    // The length is passed on as an int, so a larger one is refused before anything is allocated.
    if (length > static_cast<std::size_t>(INT_MAX)) return cryptoError("PBKDF2 output too long");
    Bytes output(length);
    // OpenSSL reads a null password pointer as "use strlen"; an empty span may have one.
    static constexpr char kEmpty[] = "";
    const char* passwordData = password.empty() ? kEmpty : reinterpret_cast<const char*>(password.data());
    // Gives OpenSSL a real address for an empty salt; the length passed with it is still 0, so
    // this byte does not enter the derivation.
    static constexpr unsigned char kEmptySalt[1] = {0};
    const unsigned char* saltData = salt.empty() ? kEmptySalt : salt.data();
    if (PKCS5_PBKDF2_HMAC(passwordData, static_cast<int>(password.size()), saltData, static_cast<int>(salt.size()),
                          iterations, EVP_sha1(), static_cast<int>(length), output.data()) != 1)
        return cryptoError("PBKDF2 failed");
    return output;
}

StorageResult<Bytes> AesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> plain) {
    return aesCbc(Direction::Encrypt, key, iv, plain);
}

StorageResult<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> cipher) {
    return aesCbc(Direction::Decrypt, key, iv, cipher);
}

}  // namespace platform

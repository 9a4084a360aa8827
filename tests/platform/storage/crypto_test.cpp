/*
 * Checks password-based key derivation and AES-CBC against known answers, then their behaviour on
 * bad input. Expected values are written as hex and turned into bytes by one helper, and the AES
 * tests share a key, an IV and a one-block plaintext. Two error codes are kept apart: Corrupt for
 * ciphertext that does not decrypt, Crypto for keys or IVs of the wrong size.
 */
#include "platform/storage/crypto.h"

#include <gtest/gtest.h>

namespace {

using platform::AsBytes;
using platform::Bytes;
using platform::StorageErrorCode;

// Takes two digits at a time, so "0c60" becomes 0x0c, 0x60. An odd last digit is dropped, and a
// pair such as "zz" makes std::stoi throw.
Bytes fromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

TEST(Pbkdf2HmacSha1, MatchesTheStandardTestVectors) {
    struct Case {
        const char* password;
        const char* salt;
        int iterations;
        const char* expectedHex;
    };
    const Case cases[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
    };
    for (const auto& c : cases) {
        const Bytes expected = fromHex(c.expectedHex);
        // The expected value sets the length asked for. The last case wants 25 bytes, more than
        // the 20 of one SHA-1 output, so it needs a second derived block cut to 5 bytes.
        auto derived = platform::Pbkdf2HmacSha1(AsBytes(c.password), AsBytes(c.salt), c.iterations, expected.size());
        ASSERT_TRUE(derived);
        EXPECT_EQ(derived.Value(), expected) << c.password << " " << c.iterations;
    }
}

TEST(Pbkdf2HmacSha1, RefusesNoIterations) {
    EXPECT_FALSE(platform::Pbkdf2HmacSha1(AsBytes("p"), AsBytes("salt"), 0, 16));
}

// AES-256 CBC example vectors: the first block, then that block plus the padding block.
const Bytes kKey = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = fromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kPlain = fromHex("6bc1bee22e409f96e93d7e117393172a");
const Bytes kFirstBlock = fromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6");

TEST(AesCbc, MatchesTheStandardVectorAndPadsAWholeBlock) {
    auto cipher = platform::AesCbcEncrypt(kKey, kIv, kPlain);
    ASSERT_TRUE(cipher);
    // Padding is added even to a full block: 16 bytes of plaintext give 16 of data and 16 of
    // padding.
    ASSERT_EQ(cipher.Value().size(), 32u);
    EXPECT_EQ(Bytes(cipher.Value().begin(), cipher.Value().begin() + 16), kFirstBlock);
    EXPECT_EQ(platform::AesCbcDecrypt(kKey, kIv, cipher.Value()).Value(), kPlain);
}

TEST(AesCbc, RoundTripsEveryLengthAroundTheBlockSize) {
    // Covers an empty input and both sides of one and two blocks. Length 15 encrypts to 16 bytes,
    // 16 to 32 and 33 to 48.
    for (std::size_t length = 0; length <= 33; ++length) {
        Bytes plain(length, static_cast<std::uint8_t>(length));
        auto cipher = platform::AesCbcEncrypt(kKey, kIv, plain);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher.Value().size(), (length / 16 + 1) * 16);
        EXPECT_EQ(platform::AesCbcDecrypt(kKey, kIv, cipher.Value()).Value(), plain);
    }
}

TEST(AesCbc, DamagedCiphertextIsCorrupt) {
    const Bytes plain = fromHex("736f6d652074657874");
    Bytes cipher = platform::AesCbcEncrypt(kKey, kIv, plain).Value();
    Bytes badPadding = cipher;
    // Nine bytes of plaintext make a single block, so one flipped ciphertext bit garbles all of
    // it, padding included.
    badPadding.back() ^= 0x01;
    Bytes wrongKey = kKey;
    wrongKey[0] ^= 0x80;
    const Bytes shortCipher(cipher.begin(), cipher.end() - 1);
    EXPECT_EQ(platform::AesCbcDecrypt(kKey, kIv, badPadding).Error().code, StorageErrorCode::Corrupt);
    EXPECT_EQ(platform::AesCbcDecrypt(kKey, kIv, shortCipher).Error().code, StorageErrorCode::Corrupt);
    // Even an empty plaintext encrypts to one block, so no valid ciphertext is empty.
    EXPECT_EQ(platform::AesCbcDecrypt(kKey, kIv, Bytes{}).Error().code, StorageErrorCode::Corrupt);
    auto withWrongKey = platform::AesCbcDecrypt(wrongKey, kIv, cipher);
    // A wrong key can by chance produce valid padding, so either an error or a different plaintext
    // is accepted.
    EXPECT_TRUE(!withWrongKey || withWrongKey.Value() != plain);
}

TEST(AesCbc, RefusesWrongKeyAndIvSizes) {
    EXPECT_EQ(platform::AesCbcEncrypt(Bytes(31), kIv, kPlain).Error().code, StorageErrorCode::Crypto);
    EXPECT_EQ(platform::AesCbcEncrypt(kKey, Bytes(15), kPlain).Error().code, StorageErrorCode::Crypto);
    // The ciphertext is a whole block here, which leaves the empty key as the reason for the
    // refusal.
    EXPECT_EQ(platform::AesCbcDecrypt(Bytes{}, kIv, kFirstBlock).Error().code, StorageErrorCode::Crypto);
}

}  // namespace

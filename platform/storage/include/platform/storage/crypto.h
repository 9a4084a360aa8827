#pragma once
// The few cipher primitives the game needs, over OpenSSL.
#include "platform/storage/storage_result.h"
#include "platform/storage/text_encoding.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// PBKDF2 (RFC 8018) with HMAC-SHA1: `length` bytes of key material.
StorageResult<Bytes> Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                    int iterations, std::size_t length);

// AES in CBC mode with PKCS#7 padding; the key size (16, 24 or 32 bytes) picks AES-128,
// -192 or -256, and the IV is 16 bytes.
StorageResult<Bytes> AesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> plain);

// Corrupt when the ciphertext length or its padding does not check.
StorageResult<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> cipher);

}  // namespace platform

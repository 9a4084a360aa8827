#pragma once
// Text encryption of the data store: AES-256-CBC over the UTF-16LE bytes of the text,
// with key and IV derived from a password by PBKDF2-HMAC-SHA1, written as Base64.
#include "platform/storage/storage_result.h"

#include <string>
#include <string_view>

namespace Wexmoorly::Utils::Encryption {

// The password and salt are settings, not secrets: anyone with the game has them. They
// must stay equal to the values existing files were written with, or those files no
// longer read; a build that wants real protection sets its own and migrates.
struct EncryptionSettings {
    std::string password = "qmz475";
    std::string salt = "wexmoorly-enc";  // 13 ASCII characters
    int iterations = 1000;
};

class EncryptionString {
public:
    EncryptionString() = delete;

    // Corrupt when `clearText` is not UTF-8.
    static platform::StorageResult<std::string> Encrypt(std::string_view clearText, const EncryptionSettings& key);

    // Blanks are read as '+' (a Base64 text that passed through a form or URL decoder
    // comes back with them) and line breaks are skipped. Corrupt when the text is not
    // Base64, the padding does not check (wrong key or damaged bytes) or the result is
    // not UTF-16 text.
    static platform::StorageResult<std::string> Decrypt(std::string_view cipherText, const EncryptionSettings& key);
};

}  // namespace Wexmoorly::Utils::Encryption

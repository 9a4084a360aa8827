/*
 * Turns a record's JSON into file text and back, with encryption as an optional step between the
 * JSON and the file. Both directions need the same useEncryption and settings. Bad input is
 * returned as a StorageError, not thrown.
 */
#include "wexmoorly/utils/storage/data_store_text.h"

namespace Wexmoorly::Utils::Storage {

using platform::StorageError;
using platform::StorageErrorCode;
using platform::StorageResult;

StorageResult<std::string> EncodeStoredText(const Json& record, bool useEncryption,
                                            const Encryption::EncryptionSettings& settings) {
    std::string text;
    try {
        text = record.dump();
    } catch (const Json::type_error&) {  // dump's only failure: a string that is not UTF-8
        return StorageError{StorageErrorCode::Corrupt, "the record holds a text that is not UTF-8"};
    }
    if (useEncryption) {
        auto encrypted = Encryption::EncryptionString::Encrypt(text, settings);
        if (!encrypted) return encrypted.Error();
        text = std::move(encrypted).Value();
    }
    // Added after encryption, so it stays outside the Base64. Decrypt skips it, and the JSON
    // parser reads it as white space.
    text.push_back('\n');
    return text;
}

StorageResult<std::optional<Json>> DecodeStoredText(std::string_view text, bool useEncryption,
                                                    const Encryption::EncryptionSettings& settings) {
    std::string json(text);
    if (useEncryption) {
        auto decrypted = Encryption::EncryptionString::Decrypt(text, settings);
        if (!decrypted) return decrypted.Error();
        json = std::move(decrypted).Value();
    }
    // Tested after decryption. Only zero bytes mean no record: a lone line feed goes on to the
    // parser and is Corrupt.
    if (json.empty()) return std::optional<Json>();
    Json parsed = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error shows only as a discarded value.
    if (parsed.is_discarded()) return StorageError{StorageErrorCode::Corrupt, "the text is not JSON"};
    if (!parsed.is_object()) return StorageError{StorageErrorCode::Corrupt, "the text is not a JSON object"};
    return std::optional<Json>(std::move(parsed));
}

}  // namespace Wexmoorly::Utils::Storage

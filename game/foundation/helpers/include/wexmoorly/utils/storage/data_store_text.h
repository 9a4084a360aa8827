#pragma once
// The data store's file text: the record's compact JSON, or the Base64 of its encryption,
// followed by one line feed.
#include "platform/storage/storage_result.h"
#include "wexmoorly/utils/encryption/encryption_string.h"
#include "wexmoorly/utils/storage/data_container.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Wexmoorly::Utils::Storage {

struct DataStoreSettings {
    std::filesystem::path directory;  // empty: the user's data directory for the game
    Encryption::EncryptionSettings encryption;
};

platform::StorageResult<std::string> EncodeStoredText(const Json& record, bool useEncryption,
                                                      const Encryption::EncryptionSettings& settings);

// The record's JSON object from a file's text; nullopt for an empty plain text (no record).
// Any bytes give an error or an object.
platform::StorageResult<std::optional<Json>> DecodeStoredText(std::string_view text, bool useEncryption,
                                                              const Encryption::EncryptionSettings& settings);

// A record of type T read from a file's text; nullptr when the text holds no record.
template <std::derived_from<DataContainer> T>
    requires std::default_initializable<T>
platform::StorageResult<std::unique_ptr<T>> ParseStoredRecord(std::string_view text,
                                                              const Encryption::EncryptionSettings& settings) {
    auto record = std::make_unique<T>();
    auto json = DecodeStoredText(text, record->UseEncryption(), settings);
    if (!json) return json.Error();
    if (!json.Value()) return std::unique_ptr<T>();
    if (!record->FromJson(*json.Value()))
        return platform::StorageError{platform::StorageErrorCode::Corrupt, "a stored field has the wrong type"};
    return record;
}

}  // namespace Wexmoorly::Utils::Storage

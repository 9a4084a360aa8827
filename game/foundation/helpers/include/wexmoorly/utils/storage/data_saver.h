#pragma once
// Keeps one record of type TDataContainer in its own file in the data directory, loaded
// on first use. Writes replace the file atomically; every failure is logged, returned,
// and leaves the record in memory as it was.
#include "platform/runtime/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/save_store.h"
#include "wexmoorly/utils/storage/data_store_text.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace Wexmoorly::Utils::Storage {

template <std::derived_from<DataContainer> TDataContainer>
    requires std::default_initializable<TDataContainer>
class DataSaver {
public:
    explicit DataSaver(DataStoreSettings settings = {}) : _settings(std::move(settings)) {}
    // The file name overrides the record's own StoredFileName.
    DataSaver(DataStoreSettings settings, std::string storedFileName)
        : _settings(std::move(settings)), _storedFileName(std::move(storedFileName)) {}

    // The record; on first use a fresh one, then replaced by the file's when that loads.
    TDataContainer& Data() {
        if (!_data) {
            _data = std::make_unique<TDataContainer>();
            (void)LoadData();  // a failure is logged and leaves the fresh record
        }
        return *_data;
    }
    // Replaces the record; nullptr makes the next Data() load again.
    void SetData(std::unique_ptr<TDataContainer> data) { _data = std::move(data); }

    // A missing file is no error and changes nothing.
    platform::StorageStatus LoadData() {
        auto path = filePath();
        if (!path) return path.Error();
        auto text = platform::ReadWholeFile(path.Value());
        if (!text && text.Error().code == platform::StorageErrorCode::NotFound) return {};
        if (!text) return logged("ERROR#datastoreload1", path.Value(), text.Error());
        auto record = ParseStoredRecord<TDataContainer>(text.Value(), _settings.encryption);
        if (!record) return logged("ERROR#datastoreload2", path.Value(), record.Error());
        if (record.Value()) _data = std::move(record).Value();
        return {};
    }

    platform::StorageStatus SaveData() {
        auto path = filePath();
        if (!path) return path.Error();
        const TDataContainer& data = Data();
        auto text = EncodeStoredText(data.ToJson(), data.UseEncryption(), _settings.encryption);
        if (!text) return logged("ERROR#datastoresave1", path.Value(), text.Error());
        std::error_code error;
        std::filesystem::create_directories(path.Value().parent_path(), error);
        return platform::WriteFileAtomically(path.Value(), text.Value());  // logs its own failure
    }

    platform::StorageStatus ResetData() {
        _data = std::make_unique<TDataContainer>();
        return SaveData();
    }

private:
    platform::StorageResult<std::filesystem::path> filePath() {
        const std::string name = _storedFileName.empty() ? Data().StoredFileName() : _storedFileName;
        if (!platform::IsPlainFileName(name)) {
            return logged("ERROR#datastorename1", name,
                          {platform::StorageErrorCode::InvalidName, "not a plain file name"});
        }
        if (!_settings.directory.empty()) return _settings.directory / name;
        auto directory = platform::UserDataDirectory();
        if (!directory) return logged("ERROR#datastoredir1", name, directory.Error());
        return directory.Value() / name;
    }

    static platform::StorageError logged(std::string_view tag, const std::filesystem::path& path,
                                         platform::StorageError error) {
        platform::Log::Error("{}; {}: {}", tag, path.string(), error.message);
        return error;
    }

    DataStoreSettings _settings;
    std::unique_ptr<TDataContainer> _data;
    std::string _storedFileName;
};

// The one saver of a record type, made on first use with the default settings and the
// record's own file name. Only for code that cannot be handed a saver.
template <std::derived_from<DataContainer> TDataContainer>
    requires std::default_initializable<TDataContainer>
class SingletonDataSaver final : public DataSaver<TDataContainer> {
public:
    static SingletonDataSaver& Instance() {
        static SingletonDataSaver instance;
        return instance;
    }

private:
    SingletonDataSaver() = default;
};

}  // namespace Wexmoorly::Utils::Storage

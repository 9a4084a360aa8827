#pragma once
// Loading one designer record from its own JSON file under the data folder.
#include "game/settings/field_reader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace Ostrivale::Game::Data {

// Parses `<dataDir>/<relativeFile>`; a missing or broken file is reported under the
// file's key and gives nothing.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& dataDir, const std::string& relativeFile,
                                           ProblemList& problems);

// Reads `record` from a parsed root object; true when it produced no problem.
template <typename R>
bool ReadRecordFromJson(const nlohmann::json& root, const std::string& file, const AssetCatalog& catalog,
                        ProblemList& problems, R& record) {
    ReadContext context{file, catalog, problems};
    if (!root.is_object()) {
        problems.Add(file, FileKey, "expected a JSON object at the top");
        return false;
    }
    const std::size_t before = problems.Size();
    FieldReader reader(root, context, "");
    record.VisitFields(reader);
    reader.ReportUnknownKeys();
    return problems.Size() == before;
}

template <typename R>
bool LoadRecordFile(const std::filesystem::path& dataDir, const std::string& relativeFile, const AssetCatalog& catalog,
                    ProblemList& problems, R& record) {
    const auto root = ReadJsonFile(dataDir, relativeFile, problems);
    if (!root) return false;
    return ReadRecordFromJson(*root, relativeFile, catalog, problems, record);
}

}  // namespace Ostrivale::Game::Data

/*
 * Turns one data file into a parsed JSON value, recording an unopened or malformed file as a
 * problem instead of throwing.
 */
#include "game/settings/record_file.h"

#include <fstream>
#include <sstream>

namespace Ostrivale::Game::Data {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& dataDir, const std::string& relativeFile,
                                           ProblemList& problems) {
    std::ifstream in(dataDir / relativeFile, std::ios::binary);
    if (!in) {
        problems.Add(relativeFile, FileKey, "cannot be opened");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // An empty file opens normally but leaves no text to parse, so it is reported as invalid JSON.
    auto parsed = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        problems.Add(relativeFile, FileKey, "is not valid JSON");
        return std::nullopt;
    }
    return parsed;
}

}  // namespace Ostrivale::Game::Data

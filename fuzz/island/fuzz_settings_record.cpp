// Any text read as any settings record ends in the record or in listed problems, never
// a crash.
#include "game/data/game_settings.h"
#include "game/settings/asset_names.h"
#include "game/settings/record_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Ostrivale::Game;
    static const Data::AssetCatalog catalog = AssetNames::MakeDefaultAssetCatalog();
    const auto root = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return 0;
    Data::GameSettings settings;
    settings.ForEachRecord([&](const char* file, auto& record) {
        Data::ProblemList problems;
        Data::ReadRecordFromJson(root, file, catalog, problems, record);
    });
    return 0;
}

#include "game/settings/inventory_settings.h"

#include "platform/runtime/log.h"

namespace Ostrivale::Game::Inventory {

const ShovelData& ShovelDataCollection::GetData(int index) const {
    if (index == SuperInventoryIndex) return _superShoveData;
    // An empty table cannot come from loaded data (the loader requires a row); the super
    // row is the only safe answer left.
    if (_shovelDataList.empty()) {
        platform::Log::Error("ERROR#d99ddk");
        return _superShoveData;
    }
    if (index < 0) index = 0;
    if (index >= Count()) {
        platform::Log::Error("ERROR#d99ddk");
        return _shovelDataList.back();
    }
    return _shovelDataList[static_cast<std::size_t>(index)];
}

const TreasureDetectorData* TreasureDetectorDataCollection::GetData(int index) const {
    if (index < 0 || index >= Count()) {
        platform::Log::Error("ERROR#99dk");
        return nullptr;
    }
    return &_treasureDetectorDataList[static_cast<std::size_t>(index)];
}

}  // namespace Ostrivale::Game::Inventory

#include "game/island/island_settings.h"

#include "platform/runtime/log.h"

namespace Ostrivale::Game {

const GroundConfig& IslandSettings::GetGroundConfigByLevel(int groundLevel) const {
    const int count = GroundConfigCount();
    if (groundLevel >= 0 && groundLevel < count) return _groundDataCollection[static_cast<std::size_t>(groundLevel)];
    platform::Log::Error("ERROR#dfs98jhkffsddd: lvl = {0}; rel lvl = {1}", groundLevel, groundLevel);
    // Loaded data always has a level; the wrap must not divide by zero or index below 0.
    static const GroundConfig none;
    if (count == 0) return none;
    const int wrapped = ((groundLevel % count) + count) % count;
    return _groundDataCollection[static_cast<std::size_t>(wrapped)];
}

const IslandSettings& IslandSettingsCollection::GetIslandSettings(int index) const {
    if (index < 0 || index >= Amount()) {
        platform::Log::Error("ERROR#ds90kljkjlkj");
        if (index < 0 && !_worldDataList.empty()) return _worldDataList.front();
        return _worldDataList.back();
    }
    return _worldDataList[static_cast<std::size_t>(index)];
}

int AidAmountInPrevIslands(const IslandSettingsCollection& islands, int islandIndex) {
    int amount = 0;
    for (int i = 0; i < islandIndex; ++i) {
        // The part data alone, not the whole mock-up read into marks.
        const auto parts = islands.GetIslandSettings(i).GetIslandMockup().GetMockupAidDataCollection().IslandPartDataCollection();
        amount += static_cast<int>(parts ? parts->size() : 0);
    }
    return amount;
}

}  // namespace Ostrivale::Game

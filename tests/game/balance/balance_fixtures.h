#pragma once
// Small islands built in code for the balance tests.
#include "game/island/island_settings.h"

#include <memory>
#include <vector>

namespace Ostrivale::Game::Testing {

// A mock-up whose only content is `parts` island parts (no painted cells).
inline std::shared_ptr<const IslandMockup> MockupWithParts(int parts) {
    MockupAidDataCollection::AidDataList list;
    for (int i = 0; i < parts; ++i) list.emplace_back(std::vector<MockupChestData>{}, std::vector<MockupArtifactData>{},
                                                      std::vector<MockupStallData>{}, i);
    return std::make_shared<IslandMockup>(IslandMockup::Maps{}, std::vector<std::unique_ptr<Tile>>{},
                                          MockupAidDataCollection(std::move(list)), nullptr);
}

// Islands with the given part counts, in play order.
inline IslandSettingsCollection IslandsWithParts(const std::vector<int>& partCounts) {
    std::vector<IslandSettings> islands(partCounts.size());
    for (std::size_t i = 0; i < partCounts.size(); ++i) islands[i].SetIslandMockup(MockupWithParts(partCounts[i]));
    return IslandSettingsCollection(std::move(islands));
}

}  // namespace Ostrivale::Game::Testing

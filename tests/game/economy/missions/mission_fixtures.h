/*
 * Builds the smallest economy that gives missions something to value, and islands that carry
 * missions. MissionEconomy fills the marks and treasure positions first, then creates the curves
 * and hands them, with its own data, progress and collections, to the economy. Tests read that
 * economy and write saved missions into the same progress object. Mission makes a bare component
 * to which a test adds its target, and IslandsWithMissions turns lists of such components into
 * islands for a manager.
 */
#pragma once
// A small island economy and mission components built in code for the mission tests:
// two island parts with gem zones, one chest and one artifact, so both value bases of
// the missions are non-zero.
#include "game/balance/balance_economy.h"
#include "game/island/island_mockup.h"
#include "game/island/island_settings.h"
#include "game/island/mission_collection.h"

#include <memory>
#include <vector>

namespace Ostrivale::Game::Testing {

class MissionEconomy {
public:
    MissionEconomy() {
        // Part 0 has cells 0 to 2 and part 1 cells 5 to 7, so the gem zones at 0, 1, 5 and 6 fall
        // two in each part.
        for (int x : {0, 1, 2}) _data.AidMarks.push_back({{Cell{x, 0}}, 0});
        for (int x : {5, 6, 7}) _data.AidMarks.push_back({{Cell{x, 0}}, 1});
        for (int x : {0, 1, 5, 6}) _data.GemZoneMarks.push_back({{Cell{x, 0}}});
        _data.AidDataCollection =
            std::make_shared<MockupAidDataCollection::AidDataList>(MockupAidDataCollection::AidDataList{
                {{}, {}, {}, 0}, {{}, {}, {}, 1}});
        _data.MissionCollection = std::make_shared<MissionCollection>();
        // The ids must match the slots in _chests and _artifacts: chest 2001 lies at (0, 0) in
        // part 0, artifact 1000 at (5, 0) in part 1.
        _progress.TreasureProgress().SetPositionDataList({{2, 2001, 0, {0, 0}}, {1, 1000, 1, {5, 0}}});
        _curves = std::make_unique<BalanceGameValue>(_curveSettings, _islands, _progress);
        _economy = std::make_unique<BalanceEconomy>(_settings, _data, _progress, _chests, _artifacts, *_curves, _islands);
    }

    const BalanceEconomy& Economy() const { return *_economy; }
    StorageData::IslandProgress& Progress() { return _progress; }

private:
    static TreasureSlot slot(int id, const char* name, TreasureType type, int level) {
        return TreasureSlot(id, TreasureTemplateRef{name, level, type, TreasureSize::OneCell});
    }
    static std::shared_ptr<const IslandMockup> emptyMockup(int parts) {
        MockupAidDataCollection::AidDataList list;
        for (int i = 0; i < parts; ++i)
            list.emplace_back(std::vector<MockupChestData>{}, std::vector<MockupArtifactData>{},
                              std::vector<MockupStallData>{}, i);
        return std::make_shared<IslandMockup>(IslandMockup::Maps{}, std::vector<std::unique_ptr<Tile>>{},
                                              MockupAidDataCollection(std::move(list)), nullptr);
    }
    static IslandSettingsCollection islands() {
        std::vector<IslandSettings> list(1);
        list[0].SetIslandMockup(emptyMockup(2));
        return IslandSettingsCollection(std::move(list));
    }

    BalanceEconomySettings _settings;
    BalanceGameValuesSettings _curveSettings;
    IslandSettingsCollection _islands = islands();
    IslandData _data;
    ChestCollection _chests{{slot(2001, "ChestB", TreasureType::Chest, 1)}};
    ArtifactCollectionForIsland _artifacts{{slot(1000, "ArtifactA", TreasureType::Artifact, 0)}};
    StorageData::IslandProgress _progress{0};
    // Declared last because both are built from the members above; destruction in reverse order
    // then removes the economy before the curves it was given.
    std::unique_ptr<BalanceGameValue> _curves;
    std::unique_ptr<BalanceEconomy> _economy;
};

// Sets the type and id alone; a test that needs a target fills it in afterwards, as with
// _gemsAmount.
inline MissionComponentData Mission(MissionType type, std::string id) {
    MissionComponentData m;
    m.Type = type;
    m._missionId = std::move(id);
    return m;
}

// Islands in play order, each with only the given mission components on its mock-up.
inline IslandSettingsCollection IslandsWithMissions(const std::vector<std::vector<MissionComponentData>>& missions) {
    // An empty inner list still gives its island a mission collection, with nothing in it.
    std::vector<IslandSettings> list(missions.size());
    for (std::size_t i = 0; i < missions.size(); ++i)
        list[i].SetIslandMockup(std::make_shared<IslandMockup>(
            IslandMockup::Maps{}, std::vector<std::unique_ptr<Tile>>{}, MockupAidDataCollection{},
            std::make_shared<MissionCollection>(missions[i])));
    return IslandSettingsCollection(std::move(list));
}

}  // namespace Ostrivale::Game::Testing

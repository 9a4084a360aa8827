#pragma once
// One island's settings besides its layout, and the chain of islands in play order.
#include "game/island/island_mockup.h"
#include "game/settings/asset_refs.h"
#include "game/settings/field_checks.h"
#include "game/settings/treasure_collection.h"

#include <memory>
#include <string>
#include <vector>

namespace Ostrivale::Game {

// The two materials of one ground level.
struct GroundConfig {
    MaterialRef Material01;
    MaterialRef Material02;

    template <typename V>
    void VisitFields(V& v) {
        v("Material01", Material01);
        v("Material02", Material02);
    }
};

// Interchangeable templates of one decor kind.
struct DecorVariants {
    Ostrivale::Game::DecorType DecorType = Ostrivale::Game::DecorType::Unknown;
    struct DecorItemTemplate : TemplateRef {
        DecorItemTemplate() : TemplateRef("DecorItem") {}
    };
    std::vector<DecorItemTemplate> DecorTemplateVariants;

    template <typename V>
    void VisitFields(V& v) {
        v("DecorType", DecorType);
        v("DecorTemplateVariants", DecorTemplateVariants, Data::NotEmpty{});
    }
};

// Where an island's mock-up map lies, relative to the data folder; the island loader
// reads it.
struct IslandMockupRef {
    std::string MapFile;
    std::shared_ptr<const IslandMockup> Mockup;
};

class IslandSettings {
public:
    IslandSettings() = default;

    const std::string& IslandName() const { return _islandName; }
    const IslandMockup& GetIslandMockup() const { return *_islandMockup.Mockup; }
    const std::string& IslandMockupFile() const { return _islandMockup.MapFile; }
    // A copy: callers may change it freely.
    std::vector<DecorVariants> DecorVariantsList() const { return _decorVariantsList; }
    const TemplateRef& WaterTemplate() const { return _waterTemplate; }
    // Entry `groundLevel`; past the configured levels logs
    // "ERROR#dfs98jhkffsddd: lvl = {0}; rel lvl = {1}" and wraps round.
    const GroundConfig& GetGroundConfigByLevel(int groundLevel) const;
    int GroundConfigCount() const { return static_cast<int>(_groundDataCollection.size()); }
    const ArtifactCollectionForIsland& ArtifactCollection() const { return _artifactCollectionForIsland; }
    float KReliefMin() const { return _kReliefMin; }
    float KReliefMax() const { return _kReliefMax; }
    float ReliefSize() const { return _sizeRelief; }

    void SetIslandMockup(std::shared_ptr<const IslandMockup> mockup) { _islandMockup.Mockup = std::move(mockup); }

    template <typename V>
    void VisitFields(V& v) {
        using namespace Data;
        v("_islandName", _islandName, NotEmpty{});
        v("_islandMockup", _islandMockup.MapFile, NotEmpty{});
        v("_decorVariantsList", _decorVariantsList);
        v("_waterTemplate", _waterTemplate);
        v("_groundDataCollection", _groundDataCollection, NotEmpty{});
        v("_artifactCollectionForIsland", _artifactCollectionForIsland);
        v("_kReliefMin", _kReliefMin, Range<float>{-10.0f, 10.0f});
        v("_kReliefMax", _kReliefMax, Range<float>{-10.0f, 10.0f});
        v("_sizeRelief", _sizeRelief, Range<float>{0.001f, 1000.0f});
        v.Require(_kReliefMax >= _kReliefMin, "_kReliefMax", "must not be below _kReliefMin");
    }

private:
    std::string _islandName;
    IslandMockupRef _islandMockup;
    std::vector<DecorVariants> _decorVariantsList;
    TemplateRef _waterTemplate{"SceneObject"};
    std::vector<GroundConfig> _groundDataCollection;
    ArtifactCollectionForIsland _artifactCollectionForIsland;
    float _kReliefMin = 0.0f;
    float _kReliefMax = 0.01f;
    float _sizeRelief = 2.0f;
};

class IslandSettingsCollection {
public:
    IslandSettingsCollection() = default;
    explicit IslandSettingsCollection(std::vector<IslandSettings> islands) : _worldDataList(std::move(islands)) {}

    int Amount() const { return static_cast<int>(_worldDataList.size()); }
    // Past the end logs "ERROR#ds90kljkjlkj" and gives the last island.
    const IslandSettings& GetIslandSettings(int index) const;

    const std::vector<IslandSettings>& Islands() const { return _worldDataList; }
    std::vector<IslandSettings>& MutableIslands() { return _worldDataList; }

    template <typename V>
    void VisitFields(V& v) {
        v("_worldDataList", _worldDataList, Data::NotEmpty{});
    }

private:
    std::vector<IslandSettings> _worldDataList;
};

// Island parts on all islands before `islandIndex`: earlier islands' levels count for
// nothing on later ones.
int AidAmountInPrevIslands(const IslandSettingsCollection& islands, int islandIndex);

}  // namespace Ostrivale::Game

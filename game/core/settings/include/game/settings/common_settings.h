/*
 * Defines the records for the scene, hero, ground, island, currencies, stalls, coins, missions,
 * physics and way points, each describing its own fields to a visitor through VisitFields. Rows in
 * lists and nested packs have a VisitFields of their own, so a FieldReader descends into them and
 * names a problem by its path, such as StallDataList[1].StallType. Template fields fix the
 * required root component in their initializer, and the data supplies the name. The records sit in
 * the global namespace, which is why the game types are written with their full qualification.
 */
#pragma once
// The plain settings records kept inside the settings installer, with the small row
// types they hold. Read-only at run time.
#include "game/settings/asset_refs.h"
#include "game/settings/field_checks.h"
#include "game/settings/game_enums.h"

#include <string>
#include <vector>

// The six tile meshes of an autotiled surface (ground cells, stones).
struct TileMeshPack {
    // The reader checks that each of the six names is a known mesh; it does not check that the
    // mesh has the shape of the field it fills.
    Ostrivale::Game::MeshRef Tile, TileCorner, TileRevCorner, TileRevCornerLeft, TileRevCornerRight, TileSide;

    template <typename V>
    void VisitFields(V& v) {
        v("Tile", Tile);
        v("TileCorner", TileCorner);
        v("TileRevCorner", TileRevCorner);
        v("TileRevCornerLeft", TileRevCornerLeft);
        v("TileRevCornerRight", TileRevCornerRight);
        v("TileSide", TileSide);
    }
};

struct SceneSettings {
    // Starts empty and is checked with NotEmpty, so the data has to name a scene. It is a plain
    // string and is not looked up in the asset catalog.
    std::string LoadingSceneName;
    // The string is the required root component and not a template name; Name stays empty until
    // the data fills it.
    Ostrivale::Game::TemplateRef LoadingScreenTemplate{"LoadingScreen"};

    template <typename V>
    void VisitFields(V& v) {
        v("LoadingSceneName", LoadingSceneName, Ostrivale::Game::Data::NotEmpty{});
        v("LoadingScreenTemplate", LoadingScreenTemplate);
    }
};

struct HeroSettings {
    Ostrivale::Game::TemplateRef HeroTemplate{"HeroFacade"};
    // The hero template's tunables. The camera rides behind and above the hero.
    float CameraHeight = 6.0f;
    // May be 0, which puts the camera straight above the hero, while the height must be at least
    // 0.5.
    float CameraDistance = 5.0f;
    // At 720 a half turn takes a quarter of a second; at 0 the model does not turn.
    float TurnSpeed = 720.0f;   // degrees per second the model turns toward the walk
    float CapsuleRadius = 0.3f;
    float CapsuleHeight = 1.1f;
    float ZoneSensorRange = 0.5f;     // treasure, stall and unlock zones
    float CoinSensorRange = 0.8f;
    float GemBoxSensorRange = 0.5f;   // reaches the boxes just below the feet
    float TargetSensorRange = 0.3f;   // picks the cell to dig

    template <typename V>
    void VisitFields(V& v) {
        using Ostrivale::Game::Data::Range;
        v("HeroTemplate", HeroTemplate);
        v("CameraHeight", CameraHeight, Range<float>{0.5f, 100.0f});
        v("CameraDistance", CameraDistance, Range<float>{0.0f, 100.0f});
        v("TurnSpeed", TurnSpeed, Range<float>{0.0f, 100000.0f});
        v("CapsuleRadius", CapsuleRadius, Range<float>{0.05f, 5.0f});
        v("CapsuleHeight", CapsuleHeight, Range<float>{0.1f, 10.0f});
        v("ZoneSensorRange", ZoneSensorRange, Range<float>{0.01f, 10.0f});
        v("CoinSensorRange", CoinSensorRange, Range<float>{0.01f, 10.0f});
        v("GemBoxSensorRange", GemBoxSensorRange, Range<float>{0.01f, 10.0f});
        v("TargetSensorRange", TargetSensorRange, Range<float>{0.01f, 10.0f});
        // Each number can be within its range and the pair still be impossible. The defaults give
        // 1.1 >= 0.6, which leaves a straight middle of 0.5; at exact equality the capsule is a
        // sphere.
        v.Require(CapsuleHeight >= 2.0f * CapsuleRadius, "CapsuleHeight", "must hold the capsule's two caps (2 x CapsuleRadius)");
    }
};

struct GroundSettings {
    using MeshPack = TileMeshPack;
    // Read as a nested object, so its keys are reported as Meshes.Tile, Meshes.TileCorner and so
    // on.
    MeshPack Meshes;
    Ostrivale::Game::TemplateRef GroundTemplate{"Ground"};

    template <typename V>
    void VisitFields(V& v) {
        v("Meshes", Meshes);
        v("GroundTemplate", GroundTemplate);
    }
};

struct IslandCommonSettings {
    using MeshPack = TileMeshPack;
    Ostrivale::Game::TemplateRef BridgeTemplate{"Bridge"};
    Ostrivale::Game::TemplateRef GoToNextIslandPointTemplate{"GoToNextIslandPoint"};
    // The same pack type as the ground uses, so both surfaces need the same six shapes.
    MeshPack StoneMeshes;
    Ostrivale::Game::MaterialRef StoneMaterial;

    template <typename V>
    void VisitFields(V& v) {
        v("BridgeTemplate", BridgeTemplate);
        v("GoToNextIslandPointTemplate", GoToNextIslandPointTemplate);
        v("StoneMeshes", StoneMeshes);
        v("StoneMaterial", StoneMaterial);
    }
};

struct CommonSettings {
    // Thickness of the diggable layer; every depth below the surface derives from it.
    float GroundDeep = 1.0f;

    // A gem box's burial lattice needs one full layer of points.
    static constexpr float MinGroundDeep = 2.0f / 7.0f;

    template <typename V>
    void VisitFields(V& v) {
        // The lower bound is about 0.2857 and is itself accepted: 0.28 is rejected, 0.3 passes.
        v("GroundDeep", GroundDeep, Ostrivale::Game::Data::Range<float>{MinGroundDeep, 100.0f});
    }
};

struct CurrencyData {
    // The member has the same name as its type, and inside the struct the bare name means the
    // member, so the type must stay qualified.
    Ostrivale::Game::CurrencyTag CurrencyTag = Ostrivale::Game::CurrencyTag::Unknown;
    Ostrivale::Game::SpriteRef CurrencyIcon;

    template <typename V>
    void VisitFields(V& v) {
        v("CurrencyTag", CurrencyTag);
        v("CurrencyIcon", CurrencyIcon);
    }
};

struct CurrencySettings {
    std::vector<CurrencyData> CurrencyDataList;

    template <typename V>
    void VisitFields(V& v) {
        // The key must be present, but an empty list is accepted because no NotEmpty check is
        // attached.
        v("CurrencyDataList", CurrencyDataList);
    }
};

struct StallData {
    Ostrivale::Game::StallType StallType = Ostrivale::Game::StallType::Unknown;
    // Which stall template belongs to which StallType is decided by the data row; the code asks
    // only for a Stall at the root.
    Ostrivale::Game::TemplateRef StallTemplate{"Stall"};

    template <typename V>
    void VisitFields(V& v) {
        v("StallType", StallType);
        v("StallTemplate", StallTemplate);
    }
};

struct StallSettings {
    std::vector<StallData> StallDataList;  // empty until the designer data fills it

    template <typename V>
    void VisitFields(V& v) {
        v("StallDataList", StallDataList);
    }
};

// The two templates require different root components, so their names cannot be exchanged in the
// data.
struct CoinSpawnerSettings {
    Ostrivale::Game::TemplateRef CoinTemplate{"Coin"};
    Ostrivale::Game::TemplateRef CoinFlowItemTemplate{"CoinFlowItem"};

    template <typename V>
    void VisitFields(V& v) {
        v("CoinTemplate", CoinTemplate);
        v("CoinFlowItemTemplate", CoinFlowItemTemplate);
    }
};

struct MissionCommonSettings {
    // One row of the list below, with its own VisitFields so that the reader can treat each list
    // element as a record.
    struct MissionIcons {
        Ostrivale::Game::MissionType MissionType = Ostrivale::Game::MissionType::Unknown;
        Ostrivale::Game::SpriteRef MissionIcon;

        template <typename V>
        void VisitFields(V& v) {
            v("MissionType", MissionType);
            v("MissionIcon", MissionIcon);
        }
    };
    std::vector<MissionIcons> MissionIconsList;

    template <typename V>
    void VisitFields(V& v) {
        v("MissionIconsList", MissionIconsList);
    }
};

struct PhysicsSettings {
    // A mask of 8 selects layer 3 alone, since 8 is bit 3. The default of 0 selects no layer.
    Ostrivale::Game::LayerMask GroundMask;
    Ostrivale::Game::LayerMask GemMask;

    template <typename V>
    void VisitFields(V& v) {
        v("GroundMask", GroundMask);
        v("GemMask", GemMask);
    }
};

struct WayPointsSettings {
    // "SceneObject" accepts a template of any kind, so here the name matters and the root
    // component does not.
    Ostrivale::Game::TemplateRef WayPointFinishTemplate{"SceneObject"};
    Ostrivale::Game::TemplateRef WayPointArtifactStallTemplate{"SceneObject"};

    template <typename V>
    void VisitFields(V& v) {
        v("WayPointFinishTemplate", WayPointFinishTemplate);
        v("WayPointArtifactStallTemplate", WayPointArtifactStallTemplate);
    }
};

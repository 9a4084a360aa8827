#pragma once
// One ground cell: a 1 x 1 tile of diggable ground with its own mesh, a floor plate at the
// common ground depth, a mesh collider, the dig deformer and the digging controller.
#include "game/ground/autotile.h"
#include "game/settings/common_settings.h"
#include "game/world/cell.h"
#include "platform/mesh/animation_curve.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/physics/mesh_collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/component.h"

#include <memory>
#include <utility>
#include <vector>

namespace platform {
class AssetRegistry;
class Engine;
}  // namespace platform

namespace Ostrivale::Game {
class IslandSettingsCollection;
class GroundDeformable2;
namespace StorageData {
class IslandProgress;
}

// Turns one dig into a mesh deformation and keeps the cell's collider in step with the mesh,
// rebuilding it at most once every 0.06 s of physics time.
class GroundDiggingController final : public platform::Component {
public:
    static constexpr float kColliderInterval = 0.06f;

    void Inject(const CommonSettings& commonSettings) { _commonSettings = &commonSettings; }
    // Takes the cell's deformer (which takes the mesh the factory gave the cell) and collider.
    void Awake() override;
    void FixedUpdate(float dt) override;
    void OnEnable() override;
    void OnDisable() override;

    void Dig(const platform::Vector3& wp, float radius, float strength, float fallOff);
    // With a tree prebuilt from the cell's mesh, the collider takes it in place of building one.
    void UpdateColliderImmediately(platform::MeshCollider::Prebuilt prebuilt = {});
    void AddRelief(float kReliefMin, float kReliefMax, float reliefSize);

    GroundDeformable2* Deformable() const { return _groundDeformable; }
    bool WaitingUpdateCollider() const { return _waitingUpdateCollider; }
    float TimeSinceColliderUpdate() const;

    platform::AnimationCurve _diggingCurve = platform::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);

private:
    void requestToUpdateCollider();

    GroundDeformable2* _groundDeformable = nullptr;
    platform::MeshCollider* _colliderRefresher = nullptr;
    float _dtLastUpdateCollider = 0.0f;
    double _asleepSince = 0.0;   // the fixed time it fell asleep at
    bool _waitingUpdateCollider = false;
    const CommonSettings* _commonSettings = nullptr;
};

class Ground final : public platform::Component, public ICell {
public:
    class Factory;

    void Awake() override;

    platform::Vector2Int CellPosition() const override { return _cellPosition; }
    void SetActive(bool active) override { Object().SetActive(active); }
    int Level() const { return _level; }

    // A new material copied from the cell's current one; the caller owns the copy.
    platform::MaterialPtr CopyGroundMaterial() const;
    std::shared_ptr<platform::Mesh> GetCurrentMesh() const;
    GroundDiggingController* DiggingController() const { return _diggingController; }
    platform::MeshRenderer* Renderer() const { return _meshRenderer; }

    // Set by the template.
    platform::MeshRenderer* _meshRenderer = nullptr;
    platform::MeshRenderer* _floor = nullptr;
    platform::MeshFilter* _meshFilter = nullptr;

private:
    GroundDiggingController* _diggingController = nullptr;
    int _level = 0;
    platform::Vector2Int _cellPosition{0, 0};
};

// Makes ground cells from the ground template for the ground manager.
class Ground::Factory {
public:
    Factory(const GroundSettings& groundSettings, const CommonSettings& commonSettings,
            StorageData::IslandProgress& islandProgress, const IslandSettingsCollection& islandSettingsCollection,
            platform::Engine& engine, const platform::AssetRegistry& assets);

    Ground* Create(int groundLevel, TileMeshType tileMeshType, platform::Vector2Int pos, bool matType);
    // `collision`: the mesh's collision tree when it was built ahead (from a copy of the same mesh).
    Ground* Create(int groundLevel, std::shared_ptr<platform::Mesh> mesh, platform::Vector2Int pos, bool matType,
                   platform::MeshCollider::Prebuilt collision = {});

private:
    // A copy of the tree of the template's mesh, built once for all the cells made from it.
    platform::MeshCollider::Prebuilt templateTree(const std::shared_ptr<platform::Mesh>& mesh);

    const GroundSettings& _groundSettings;
    const CommonSettings& _commonSettings;
    StorageData::IslandProgress& _islandProgress;
    const IslandSettingsCollection& _islandSettingsCollection;
    platform::Engine& _engine;
    const platform::AssetRegistry& _assets;
    std::vector<std::pair<std::shared_ptr<const platform::Mesh>, platform::MeshCollider::Prebuilt>> _templateTrees;
};

// The ground template's object tree: cell renderer and filter, floor plate, mesh collider,
// deformer, colour picker and digging controller.
void BuildGroundTemplate(platform::SceneObject& root);

}  // namespace Ostrivale::Game

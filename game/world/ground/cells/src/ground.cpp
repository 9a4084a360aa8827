#include "game/ground/ground.h"

#include "game/ground/ground_deformable2.h"
#include "game/island/island_settings.h"
#include "game/progress/island_progress.h"
#include "platform/mesh/asset_registry.h"
#include "platform/physics/mesh_collider.h"
#include "platform/runtime/engine.h"

#include <algorithm>
#include <cmath>

namespace Ostrivale::Game {

// --- digging controller

void GroundDiggingController::Awake() {
    _groundDeformable = Object().GetComponent<GroundDeformable2>();
    _colliderRefresher = Object().GetComponent<platform::MeshCollider>();
    if (!_groundDeformable) return;
    _groundDeformable->ppRadius = 0.5f;
    _groundDeformable->ppIntensity = 0.1f;
    _groundDeformable->Initialize();
}

void GroundDiggingController::Dig(const platform::Vector3& wp, float radius, float strength, float fallOff) {
    if (!_groundDeformable || !_commonSettings) {
        platform::Log::Error("ERROR#GroundDiggingController: {} dug before it was initialised", Object().Name());
        return;
    }
    _groundDeformable->ppRadius = radius;
    _groundDeformable->ppIntensity = strength;
    _groundDeformable->ppFalloff = fallOff;
    _groundDeformable->DeformForDig(wp, _diggingCurve, -_commonSettings->GroundDeep);
    requestToUpdateCollider();
}

void GroundDiggingController::requestToUpdateCollider() {
    if (_waitingUpdateCollider) return;
    if (_dtLastUpdateCollider >= kColliderInterval)
        UpdateColliderImmediately();
    else
        _waitingUpdateCollider = true;
}

void GroundDiggingController::FixedUpdate(float dt) {
    _dtLastUpdateCollider += dt;
    if (_dtLastUpdateCollider >= kColliderInterval && _waitingUpdateCollider) {
        UpdateColliderImmediately();
        _waitingUpdateCollider = false;
    }
    // Past the interval with nothing owed, the steps change nothing until the next dig (the
    // time only grows): most cells sleep through them. The steps slept through are counted
    // into the time when it is asked for.
    if (!_waitingUpdateCollider && _dtLastUpdateCollider >= kColliderInterval) {
        _asleepSince = GetEngine().GetTime().fixedTime;
        SetFixedUpdateAsleep(true);
    }
}

// A switched-off cell has no steps: the count of slept ones stops with it and starts again.
void GroundDiggingController::OnDisable() {
    if (FixedUpdateAsleep()) _dtLastUpdateCollider = TimeSinceColliderUpdate();
}

void GroundDiggingController::OnEnable() { _asleepSince = GetEngine().GetTime().fixedTime; }

float GroundDiggingController::TimeSinceColliderUpdate() const {
    float time = _dtLastUpdateCollider;
    if (!FixedUpdateAsleep()) return time;
    // Each step slept through would have added the fixed step, one at a time.
    const platform::Time& clock = GetEngine().GetTime();
    const double steps = std::nearbyint((clock.fixedTime - _asleepSince) / clock.fixedDeltaTime);
    for (double i = 0; i < steps; ++i) time += clock.fixedDeltaTime;
    return time;
}

void GroundDiggingController::UpdateColliderImmediately(platform::MeshCollider::Prebuilt prebuilt) {
    if (_colliderRefresher) {
        auto* filter = Object().GetComponent<platform::MeshFilter>();
        if (filter && filter->SharedMesh() && _colliderRefresher->GetMesh() != filter->SharedMesh())
            _colliderRefresher->SetMesh(filter->SharedMesh(), std::move(prebuilt));
        else
            _colliderRefresher->Rebuild();
    }
    _dtLastUpdateCollider = 0.0f;
    SetFixedUpdateAsleep(false);
}

void GroundDiggingController::AddRelief(float kReliefMin, float kReliefMax, float reliefSize) {
    if (_groundDeformable) _groundDeformable->ApplyRelief(kReliefMin, kReliefMax, reliefSize);
}

// --- ground cell

void Ground::Awake() { _diggingController = Object().GetComponent<GroundDiggingController>(); }

platform::MaterialPtr Ground::CopyGroundMaterial() const {
    if (!_meshRenderer || !_meshRenderer->SharedMaterial()) return nullptr;
    return _meshRenderer->SharedMaterial()->Clone(_meshRenderer->SharedMaterial()->Name());
}

std::shared_ptr<platform::Mesh> Ground::GetCurrentMesh() const { return _meshFilter ? _meshFilter->SharedMesh() : nullptr; }

// --- factory

Ground::Factory::Factory(const GroundSettings& groundSettings, const CommonSettings& commonSettings,
                         StorageData::IslandProgress& islandProgress, const IslandSettingsCollection& islandSettingsCollection,
                         platform::Engine& engine, const platform::AssetRegistry& assets)
    : _groundSettings(groundSettings),
      _commonSettings(commonSettings),
      _islandProgress(islandProgress),
      _islandSettingsCollection(islandSettingsCollection),
      _engine(engine),
      _assets(assets) {}

Ground* Ground::Factory::Create(int groundLevel, TileMeshType tileMeshType, platform::Vector2Int pos, bool matType) {
    const auto& m = _groundSettings.Meshes;
    const MeshRef* ref = &m.Tile;
    switch (tileMeshType) {
        case TileMeshType::Corner: ref = &m.TileCorner; break;
        case TileMeshType::Side: ref = &m.TileSide; break;
        case TileMeshType::RevCornerCenter: ref = &m.TileRevCorner; break;
        case TileMeshType::RevCornerLeft: ref = &m.TileRevCornerLeft; break;
        case TileMeshType::RevCornerRight: ref = &m.TileRevCornerRight; break;
        default: break;
    }
    std::shared_ptr<platform::Mesh> mesh = _assets.GetMesh(ref->Name);
    platform::MeshCollider::Prebuilt tree = templateTree(mesh);
    return Create(groundLevel, std::move(mesh), pos, matType, std::move(tree));
}

platform::MeshCollider::Prebuilt Ground::Factory::templateTree(const std::shared_ptr<platform::Mesh>& mesh) {
    if (!mesh) return {};
    // The cell digs a copy of the template's mesh, whose triangles and vertex bits its
    // collider compares with the tree's before it takes it: a template changed since its
    // tree was built only costs the collider a build of its own.
    auto it = std::find_if(_templateTrees.begin(), _templateTrees.end(), [&](const auto& t) { return t.first == mesh; });
    if (it == _templateTrees.end()) it = _templateTrees.emplace(_templateTrees.end(), mesh, platform::MeshCollider::Prebuild(*mesh, mesh));
    return it->second.Copy();
}

Ground* Ground::Factory::Create(int groundLevel, std::shared_ptr<platform::Mesh> mesh, platform::Vector2Int pos, bool matType,
                                platform::MeshCollider::Prebuilt collision) {
    const IslandSettings& island = _islandSettingsCollection.GetIslandSettings(_islandProgress.IslandIndex());
    const GroundConfig& config = island.GetGroundConfigByLevel(groundLevel);
    // The cell's material, floor depth, place and mesh are in place before it wakes, so its
    // deformer and collider start from this cell's mesh.
    platform::SceneObject* object = _engine.Instantiate(
        _groundSettings.GroundTemplate.Name, nullptr, [&](platform::SceneObject& root) {
            Ground* cell = root.GetComponent<Ground>();
            if (!cell) return;
            if (cell->_meshRenderer)
                cell->_meshRenderer->SetSharedMaterial(
                    _assets.GetMaterial(matType ? config.Material01.Name : config.Material02.Name));
            if (cell->_floor) cell->_floor->GetTransform().SetLocalPosition({0.0f, -_commonSettings.GroundDeep, 0.0f});
            cell->_cellPosition = pos;
            // A mesh of the cell's own (from the save) is the one it digs; a template's is copied first.
            if (cell->_meshFilter) cell->_meshFilter->TakeMesh(std::move(mesh));
            cell->_level = groundLevel;
        });
    Ground* ground = object ? object->GetComponent<Ground>() : nullptr;
    if (!ground) {
        platform::Log::Error("ERROR#Ground: template \"{}\" has no Ground", _groundSettings.GroundTemplate.Name);
        return nullptr;
    }
    object->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    if (ground->_diggingController) ground->_diggingController->UpdateColliderImmediately(std::move(collision));
    return ground;
}

}  // namespace Ostrivale::Game

/*
 * Creates artifacts for the Artifact slots of the treasure placement and answers queries about
 * those still alive. Initialize fills a list of weak references, and an artifact leaves it when it
 * announces its own destruction. The cell list and the position list are both built from
 * Artifacts, but the position list keeps only what is still underground.
 */
#include "game/treasures/artifact_manager.h"

#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <algorithm>

namespace Ostrivale::Game {

ArtifactManager::ArtifactManager(::Artifact::Factory& factory, TreasurePositionManager& treasurePositionManager,
                                 const CommonSettings& commonSettings, platform::Engine& engine)
    : _factory(factory),
      _treasureCont(&Wexmoorly::Utils::SceneContainerManager::Instance(engine).GetContainer("ArtifactCont")),
      _commonSettings(commonSettings),
      _treasurePositionManager(treasurePositionManager) {}

void ArtifactManager::Initialize() {
    if (_initialized) return;
    // GroundDeep lowers the spawn height: a depth of 1 puts the artifact at 0.2 - 1 = -0.8. The
    // cell's y becomes the world z.
    const float height = 0.2f - _commonSettings.GroundDeep;
    platform::SceneObject* container = _treasureCont ? &_treasureCont->Object() : nullptr;
    _treasurePositionManager.ForEachSlotOf(TreasureType::Artifact, [&](Cell cell, const TreasureSlot& slot) {
        const platform::Vector3 at(static_cast<float>(cell.x), height, static_cast<float>(cell.y));
        ::Artifact* artifact = _factory.Create(slot.TreasureTemplate().Name, cell, container, at);
        if (!artifact) return;
        // The dying artifact is matched by address, and entries already expired go in the same
        // sweep.
        _connections += artifact->OnBeforeDestroyArtifact.Subscribe([this](::Artifact& gone) {
            std::erase_if(_artifacts, [&](const platform::Weak<::Artifact>& a) { return !a || a.Get() == &gone; });
        });
        _artifacts.emplace_back(artifact);
    });
    _initialized = true;
}

std::vector<::Artifact*> ArtifactManager::Artifacts() const {
    std::vector<::Artifact*> out;
    for (const auto& a : _artifacts)
        if (::Artifact* artifact = a.Get()) out.push_back(artifact);
    return out;
}

std::vector<ICell*> ArtifactManager::GetCells() const {
    std::vector<ICell*> cells;
    for (::Artifact* a : Artifacts()) cells.push_back(a);
    return cells;
}

std::vector<platform::Vector3> ArtifactManager::GetCurrentTreasurePositionList() const {
    std::vector<platform::Vector3> positions;
    // Dug-out and carried artifacts are left out here, though GetCells still returns them.
    for (::Artifact* a : Artifacts())
        if (a->State() == ::Artifact::ArtifactState::UnderGround) positions.push_back(a->GetTransform().Position());
    return positions;
}

}  // namespace Ostrivale::Game

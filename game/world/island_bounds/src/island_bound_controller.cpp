#include "game/island_bounds/island_bound_controller.h"

#include "platform/physics/collider.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <array>
#include <unordered_set>

namespace Ostrivale::Game {
namespace {
// Left, right, up, down: the order decides nothing but the order bounds are made in.
constexpr std::array<Cell, 4> NeighbourOffsets{Cell{-1, 0}, Cell{1, 0}, Cell{0, 1}, Cell{0, -1}};
}  // namespace

IslandBoundController::IslandBoundController(const IslandData& islandData, platform::SignalBus& signalBus,
                                             platform::Engine& engine)
    : _islandData(islandData) {
    createBounds(Wexmoorly::Utils::SceneContainerManager::Instance(engine).GetContainer("BoundsCont").Object());
    _unlockedBridge = signalBus.Subscribe<Signals::SignalUnlockedBridge>(
        [this](const Signals::SignalUnlockedBridge& signal) { onUnlockedBridgeSignal(signal); });
}

platform::SceneObject* IslandBoundController::GetBound(Cell cell) const {
    auto it = _colliderDic.find(cell);
    return it == _colliderDic.end() ? nullptr : it->second.Get();
}

void IslandBoundController::createBounds(platform::SceneObject& container) {
    // Ground cells and cells that already have a bound: each empty neighbour gets one.
    std::unordered_set<Cell, CellHash> taken;
    for (const auto& mark : _islandData.GroundMarks) taken.insert(mark.Position);
    for (const auto& mark : _islandData.GroundMarks) {
        for (const Cell& offset : NeighbourOffsets) {
            const Cell n = mark.Position + offset;
            if (!taken.insert(n).second) continue;
            _colliderDic[n] = &makeBound(container, n);
        }
    }
}

platform::SceneObject& IslandBoundController::makeBound(platform::SceneObject& container, Cell cell) {
    platform::SceneObject& bound = container.CreateChild("Bound");
    // Set up while inactive, so the physics world takes the finished wall once.
    bound.SetActive(false);
    bound.GetTransform().SetPosition({static_cast<float>(cell.x), 0.0f, static_cast<float>(cell.y)});
    auto& collider = bound.AddComponent<platform::BoxCollider>();
    collider.SetSize(BoundSize);
    // The hero slides along the wall instead of sticking to it.
    platform::PhysicsMaterial frictionless;
    frictionless.friction = 0.0f;
    collider.SetMaterial(frictionless);
    bound.SetActive(true);
    return bound;
}

void IslandBoundController::onUnlockedBridgeSignal(const Signals::SignalUnlockedBridge& signal) {
    platform::SceneObject* bound = GetBound(signal.Pos);
    if (!bound) {
        platform::Log::Error("ERROR$9009sdfjkljkkk");
        return;
    }
    bound->SetActive(false);
}

}  // namespace Ostrivale::Game

/*
 * Declares a scene component that shows carried gems as models in a fixed grid and answers,
 * through IHeroGemBackpack, whether a flying gem may claim room and where it should head. Inject
 * and Initialize hand over the services, whose pointers start out null. Shown gems are tracked by
 * cell and also as a list, while reserved gems are kept apart in a list of their own.
 */
#pragma once
// The backpack on the hero's back: one gem model per carried gem on a fixed grid, the
// room left for gems, and the reservations of gems flying in.
#include "game/balance/balance_game_value.h"
#include "game/boosters/booster_manager.h"
#include "game/hero/hero_backpack_gem.h"
#include "game/hero/hero_gem_backpack_interface.h"
#include "game/progress/inventory_progress.h"
#include "game/progress/island_progress.h"
#include "platform/math/types.h"
#include "platform/pool/object_pool.h"
#include "platform/runtime/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

#include <unordered_map>
#include <vector>

namespace platform {
class Transform;
}  // namespace platform

namespace Ostrivale::Game {

class HeroGemBackpack final : public platform::Component, public IHeroGemBackpack {
public:
    static constexpr int MaxSizeX = 2;
    static constexpr int MaxSizeZ = 4;
    static constexpr int MaxSizeY = 70;
    static constexpr float GridSize = 0.1f;
    // 2 x 70 x 4 = 560 cells; at a GridSize of 0.1 they span 0.2 by 7 by 0.4 units, tallest along
    // y.
    static constexpr int Cells = MaxSizeX * MaxSizeY * MaxSizeZ;

    // One shown gem: its grid cell, its level and its model. The model is held weakly, so an entry
    // does not keep it alive and Get has to be checked for null.
    struct GemDataCont {
        platform::Vector3Int Pos;
        int Level;
        platform::Weak<HeroBackpackGem> BackpackGem;
    };

    void Inject(platform::Engine& engine);
    // Template part: the transform the stack hangs under (the hero's own when unset).
    void SetBackpackRoot(platform::Transform* root) { _backpackRoot = root; }

    void Initialize(platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress,
                    HeroBackpackGem::Factory& backpackGemFactory, Boosters::BoosterManager& boosterManager,
                    const BalanceGameValue& balanceGameValue, StorageData::InventoryProgress& inventoryProgress);

    bool AllowedToReserveGem() const override { return _allowedToReserveGem; }
    void SetAllowedToReserveGem(bool allowed) { _allowedToReserveGem = allowed; }
    bool IsFull() const override;
    void TryToReserveGem(Gem& gem) override;
    void ReleaseFromReserve(Gem& gem) override;
    platform::Vector3 GetNextGemWorldPos() const override;

    // The grid: fill order and a cell's place under the root.
    static const std::vector<platform::Vector3Int>& FillingOrder();
    // Depends on the cell and the constants alone, so the result is local to the root and needs
    // the root's transform to become a world position.
    static platform::Vector3 CellLocalPosition(const platform::Vector3Int& cell);
    platform::Vector3Int NextFreeCell() const;
    const std::vector<GemDataCont>& ShownGems() const { return _prevOrderedGemList; }
    int ReservedCount() const { return static_cast<int>(_gemReservedList.size()); }
    size_t ModelCount() const { return _itemPool.Size(); }

private:
    void updateGems();
    platform::Transform& root() const;

    platform::Engine* _engine = nullptr;
    platform::Weak<platform::Transform> _backpackRoot;
    platform::SignalBus* _signalBus = nullptr;
    StorageData::IslandProgress* _islandProgress = nullptr;
    Boosters::BoosterManager* _boosterManager = nullptr;
    const BalanceGameValue* _balanceGameValue = nullptr;
    StorageData::InventoryProgress* _inventoryProgress = nullptr;

    platform::ObjectPool _itemPool;
    // Multiplies each coordinate by its own large odd factor, so (1,0,0) and (0,1,0) hash apart.
    // The casts make negative coordinates wrap instead of overflowing, and cells that still
    // collide are told apart by equality.
    struct CellHash3 {
        size_t operator()(const platform::Vector3Int& c) const { return size_t(c.x) * 73856093u ^ size_t(c.y) * 19349663u ^ size_t(c.z) * 83492791u; }
    };
    // Keyed by cell, so a cell holds at most one model. The map has no order of its own; anything
    // that depends on order needs the list below.
    std::unordered_map<platform::Vector3Int, platform::Weak<HeroBackpackGem>, CellHash3> _gemsInBackPack;
    std::vector<GemDataCont> _prevOrderedGemList;
    // Plain pointers that identify gems without owning them, so an entry does not notice when its
    // gem is destroyed.
    std::vector<const Gem*> _gemReservedList;
    bool _allowedToReserveGem = true;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game

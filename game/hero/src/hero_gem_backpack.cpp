/*
 * Keeps the stack of gem models on the hero's back in step with the ordered gem list of island
 * progress. A pool of models is filled at the start; each change event compares the list's length
 * with the number of models shown, then takes models from the pool for new gems or gives back
 * those on top. The map of occupied cells and the list of shown gems change together, and the map
 * also tells where the next gem goes. Reservations count towards capacity without placing a model.
 */
#include "game/hero/hero_gem_backpack.h"

#include "game/signals/scene_signals.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

#include <algorithm>

namespace Ostrivale::Game {

namespace {

const platform::Vector3 StartLocalPosition{-0.05f, 0.0f, -0.15f};
// Past the grid in every direction: where gems beyond a full stack fly to.
const platform::Vector3Int BeyondTheGrid{HeroGemBackpack::MaxSizeX, HeroGemBackpack::MaxSizeY, HeroGemBackpack::MaxSizeZ};

}  // namespace

void HeroGemBackpack::Inject(platform::Engine& engine) { _engine = &engine; }

const std::vector<platform::Vector3Int>& HeroGemBackpack::FillingOrder() {
    // Bottom layer first; in a layer the back row first, the right column before the left.
    static const std::vector<platform::Vector3Int> order = [] {
        std::vector<platform::Vector3Int> cells;
        cells.reserve(Cells);
        for (int y = 0; y < MaxSizeY; ++y)
            for (int z = MaxSizeZ - 1; z >= 0; --z)
                for (int x = MaxSizeX - 1; x >= 0; --x) cells.emplace_back(x, y, z);
        return cells;
    }();
    return order;
}

// With a grid step of 0.1, cell (1, 2, 0) lies at (-0.05 + 0.1, 0.2, -0.15) = (0.05, 0.2, -0.15).
platform::Vector3 HeroGemBackpack::CellLocalPosition(const platform::Vector3Int& cell) {
    return StartLocalPosition + platform::Vector3(cell) * GridSize;
}

platform::Transform& HeroGemBackpack::root() const {
    platform::Transform* r = _backpackRoot.Get();
    return r ? *r : GetTransform();
}

void HeroGemBackpack::Initialize(platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress,
                                 HeroBackpackGem::Factory& backpackGemFactory, Boosters::BoosterManager& boosterManager,
                                 const BalanceGameValue& balanceGameValue,
                                 StorageData::InventoryProgress& inventoryProgress) {
    _signalBus = &signalBus;
    _islandProgress = &islandProgress;
    _boosterManager = &boosterManager;
    _balanceGameValue = &balanceGameValue;
    _inventoryProgress = &inventoryProgress;
    // The pooled gems get their materials here, before updateGems first shows one of them.
    if (_engine && _itemPool.Fill(*_engine, backpackGemFactory.TemplateName(), root().Object(), Cells))
        for (platform::SceneObject* object : _itemPool.Objects())
            if (auto* gem = object->GetComponent<HeroBackpackGem>()) backpackGemFactory.Create(*gem);
    _connections += islandProgress.GemProgress().OnGemsChanged.Subscribe([this] { updateGems(); });
    // Gems already in progress raise no event, so they are put on the back here.
    updateGems();
}

// With the Backpack booster there is no limit, and before Initialize the pack counts as full.
// Reserved gems take room: at capacity 10, 7 carried and 3 reserved already make it full.
bool HeroGemBackpack::IsFull() const {
    if (_boosterManager && _boosterManager->IsBoosterLaunched(Boosters::BoosterTag::Backpack)) return false;
    if (!_islandProgress || !_balanceGameValue || !_inventoryProgress) return true;
    return _islandProgress->GemProgress().TotatGems() + ReservedCount() >=
           _balanceGameValue->GetBackpackCapacity(_inventoryProgress->BackpackLevel());
}

void HeroGemBackpack::TryToReserveGem(Gem& gem) {
    if (!IsFull() && _allowedToReserveGem) _gemReservedList.push_back(&gem);
}

void HeroGemBackpack::ReleaseFromReserve(Gem& gem) {
    auto it = std::find(_gemReservedList.begin(), _gemReservedList.end(), &gem);
    if (it != _gemReservedList.end()) _gemReservedList.erase(it);
}

platform::Vector3Int HeroGemBackpack::NextFreeCell() const {
    for (const auto& cell : FillingOrder())
        if (!_gemsInBackPack.contains(cell)) return cell;
    return BeyondTheGrid;
}

platform::Vector3 HeroGemBackpack::GetNextGemWorldPos() const {
    return root().TransformPoint(CellLocalPosition(NextFreeCell()));
}

void HeroGemBackpack::updateGems() {
    if (!_islandProgress) return;
    const std::vector<int> list = _islandProgress->GemProgress().CopyOfOrderedGemList();
    const size_t n = list.size();
    const size_t p = _prevOrderedGemList.size();
    // Here p counts the models shown, not the gems of the last call. With 3 shown and 5 in the
    // list, entries 3 and 4 are added; if the models ran out at 20, a fall from 25 gems to 22
    // takes nothing off.
    if (n > p) {
        for (size_t i = p; i < n; ++i) {
            const platform::Vector3Int cell = NextFreeCell();
            HeroBackpackGem* model = _itemPool.TakeComponent<HeroBackpackGem>(
                [&](platform::SceneObject& o) { o.GetTransform().SetLocalPosition(CellLocalPosition(cell)); });
            if (!model) break;   // more gems than models: the rest are carried unseen
            model->Show(list[i]);
            _gemsInBackPack[cell] = model;
            _prevOrderedGemList.push_back({cell, list[i], model});
            if (_signalBus) _signalBus->TryFire(Other::SignalHapticLight{});
        }
    } else {
        // Gem progress removes its last gems first; so goes the stack, top down.
        for (size_t k = n; k < p && !_prevOrderedGemList.empty(); ++k) {
            // Copied, because pop_back below destroys the entry.
            const GemDataCont last = _prevOrderedGemList.back();
            if (HeroBackpackGem* model = last.BackpackGem.Get()) {
                model->Hide();
                _itemPool.Return(model->Object());
            }
            // Frees the cell, so NextFreeCell can offer it to a later gem.
            _gemsInBackPack.erase(last.Pos);
            _prevOrderedGemList.pop_back();
            if (_signalBus) _signalBus->TryFire(Other::SignalHapticLight{});
        }
    }
}

}  // namespace Ostrivale::Game

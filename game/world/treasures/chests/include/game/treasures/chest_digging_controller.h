#pragma once
// The chest's side of digging: while the hero stands in the chest's zone its dig-progress
// rays are cast and, once digging has begun, a bar over it shows how far it is dug out.
// Dug out, the chest is marked in the island's saved treasures, the lid springs open, a
// circle of coins is asked for, and the chest dissolves and is gone.
//
// Everything it starts (the routine, the timeline, the dissolve) is owned by the chest and
// ends with it, also when the scene unloads half way through.
#include "game/balance/balance_economy.h"
#include "game/progress/island_progress.h"
#include "game/signals/scene_signals.h"
#include "game/treasures/chest_opener.h"
#include "game/treasures/digging_sensors_controller.h"
#include "game/treasures/treasure_dig_watch.h"
#include "game/ui/ui_progress_bar_in_game.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/motion/tween.h"
#include "platform/motion/tweens.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

#include <string_view>
#include <vector>

namespace Ostrivale::Game {

class Chest;

class ChestDiggingController final : public TreasureDigWatch {
public:
    static constexpr std::string_view DissolvePropertyName = "_DissolveValue";
    // The dug-out timeline, in seconds from the moment the chest is dug out.
    static constexpr float OpenAt = 2.0f;
    static constexpr float CoinsAt = 2.15f;
    static constexpr float DissolveAt = 3.15f;
    static constexpr float DissolveSeconds = 0.8f;

    struct Layout {
        WatchParts Watch;
        platform::SceneObject* OkMsg = nullptr;
        std::vector<platform::MeshRenderer*> MeshRenderers;
        Game::ChestOpener* ChestOpener = nullptr;
    };
    void SetTemplateParts(const Layout& layout);

    void Inject(platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress,
                const BalanceEconomy& balanceEconomy, platform::Tweens& tweens);
    // Subscribes to the treasure-zone signals, hides the bar and the message, gives the
    // dissolving renderers materials of their own and shuts the lid.
    void Awake() override;

    bool IsDugOut() const { return _dugOut; }

private:
    void onDagOut() override;
    Chest* chest() const;
    // The renderers that dissolve: the first two (those a chest with fewer has), where
    // their material can.
    std::vector<platform::MeshRenderer*> dissolvingRenderers() const;

    platform::SignalBus* _signalBus = nullptr;
    StorageData::IslandProgress* _islandProgress = nullptr;
    const BalanceEconomy* _balanceEconomy = nullptr;
    platform::Tweens* _tweens = nullptr;

    platform::Weak<platform::SceneObject> _okMsg;
    std::vector<platform::Weak<platform::MeshRenderer>> _meshRenderers;
    platform::Weak<ChestOpener> _chestOpener;

    bool _dugOut = false;
};

}  // namespace Ostrivale::Game

#pragma once
// The artifact's side of digging: the bar while the hero digs over it, and once it is dug
// out its rays stop for good and the artifact lies dug out. Nothing is saved here: an
// artifact counts as found only when it is sold.
#include "game/progress/island_progress.h"
#include "game/treasures/treasure_dig_watch.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

class ArtifactDiggingController final : public TreasureDigWatch {
public:
    void SetTemplateParts(const WatchParts& parts) { setWatchParts(parts); }

    void Inject(platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress);
    void Awake() override;

private:
    void onDagOut() override;

    platform::SignalBus* _signalBus = nullptr;
    StorageData::IslandProgress* _islandProgress = nullptr;
};

}  // namespace Ostrivale::Game

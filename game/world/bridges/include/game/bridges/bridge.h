#pragma once
// A bridge into one island part: hidden with its pay-in zone shown while the part is
// locked and payable, shown (and its bound opened) once the part is unlocked. The bridge
// into part 1 is always payable, the one into part n >= 2 once part n - 1 is open.
#include "game/balance/balance_economy.h"
#include "game/bridges/unlock_zone.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_progress.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

#include <vector>

namespace Ostrivale::Game {

class Bridge final : public platform::Component {
public:
    // Template parts: the walkable bridge, the transforms turned to the bridge's direction
    // and its pay-in zone.
    void SetTemplateParts(platform::SceneObject* bridgeRoot, std::vector<platform::Transform*> toRotate,
                          UnlockZone* unlockZone);

    void Initialize(int targetAidIndex, platform::Vector2Int pos, float angle, platform::SignalBus& signalBus,
                    const BalanceEconomy& balanceEconomy, StorageData::IslandProgress& islandProgress,
                    StorageData::CurrencyProgressCont& currencyProgressCont);
    // Opens the target part for free; nothing is charged.
    void UnlockBridge();

    int TargetAidIndex() const { return _targetAidIndex; }
    platform::Vector2Int Pos() const { return _pos; }
    bool IsOpen() const;
    UnlockZone* Zone() const { return _unlockZone.Get(); }
    platform::SceneObject* BridgeRoot() const { return _bridgeRoot.Get(); }
    double RestCost() const;

    void OnDestroy() override;

private:
    void updateState();

    platform::Weak<platform::SceneObject> _bridgeRoot;
    std::vector<platform::Weak<platform::Transform>> _toRotate;
    platform::Weak<UnlockZone> _unlockZone;

    platform::SignalBus* _signalBus = nullptr;
    StorageData::IslandProgress* _islandProgress = nullptr;
    const BalanceEconomy* _balanceEconomy = nullptr;
    platform::Vector2Int _pos{0, 0};
    bool _locked = true;
    int _targetAidIndex = -1;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game

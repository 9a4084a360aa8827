#pragma once
// A stall of the island: its kind, its zone and, while locked, its pay-in zone. A locked
// stall shows only its pay-in zone; once its price is paid it stands open for good and
// tells its selling behaviour when the hero walks into and out of its zone.
#include "game/balance/balance_economy.h"
#include "game/bridges/unlock_zone.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_progress.h"
#include "game/settings/common_settings.h"
#include "game/settings/game_enums.h"
#include "game/settings/gem_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/event.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/interfaces/current.h"

namespace platform {
class Engine;
}

namespace Ostrivale::Game {

class HeroFacade;

class Stall final : public platform::Component {
public:
    // Ids of stalls are their index plus 100 times their part, so the index stays below 100.
    static constexpr int MaxStallIndex = 99;

    // Makes a stall of a kind from the stall settings' template and wires it to its saved
    // record and its selling behaviour.
    class Factory {
    public:
        Factory(const StallSettings& stallSettings, platform::SignalBus& signalBus,
                StorageData::IslandProgress& islandProgress, StorageData::CurrencyProgressCont& currencyProgressCont,
                const BalanceEconomy& balanceEconomy, const Settings::GemSettings& gemSettings,
                Wexmoorly::Interfaces::ICurrent<HeroFacade>& heroFacade, platform::Engine& engine);

        // Null when the settings hold no template for the kind.
        Stall* Create(StallType type, int islandPartIndex, int stallIndex);

    private:
        const StallSettings& _stallSettings;
        platform::SignalBus& _signalBus;
        StorageData::IslandProgress& _islandProgress;
        StorageData::CurrencyProgressCont& _currencyProgressCont;
        const BalanceEconomy& _balanceEconomy;
        const Settings::GemSettings& _gemSettings;
        Wexmoorly::Interfaces::ICurrent<HeroFacade>& _heroFacade;
        platform::Engine& _engine;
    };

    // Template parts.
    void SetTemplateParts(StallType stallType, platform::SceneObject* zoneCollider, UnlockZone* unlockZone,
                          platform::SceneObject* stallRoot);

    StallType GetStallType() const { return _stallType; }
    bool IsOpen() const { return _open; }
    UnlockZone* Zone() const { return _unlockZone.Get(); }
    platform::SceneObject* ZoneCollider() const { return _zoneCollider.Get(); }
    platform::SceneObject* StallRoot() const { return _stallRoot.Get(); }
    // The price still to pay; never below 0.
    double RestCost() const;

    int StallId = 0;
    platform::Event<> OnHeroInZone;
    platform::Event<> OnHeroOutZone;

    void OnDestroy() override;

private:
    friend class Factory;
    void initialize(int aidIndex, int stallIndex, StorageData::IslandProgress& islandProgress,
                    StorageData::CurrencyProgressCont& currencyProgressCont, const BalanceEconomy& balanceEconomy);
    void setStallActive(bool open);
    StorageData::StallProgress& record() const;

    StallType _stallType = StallType::Unknown;
    platform::Weak<platform::SceneObject> _zoneCollider;
    platform::Weak<UnlockZone> _unlockZone;
    platform::Weak<platform::SceneObject> _stallRoot;

    platform::SignalBus* _signalBus = nullptr;
    StorageData::IslandProgress* _islandProgress = nullptr;
    const BalanceEconomy* _balanceEconomy = nullptr;
    int _aidIndex = 0;
    int _stallIndex = 0;
    bool _open = false;
    platform::Connections _zoneConnections;
};

}  // namespace Ostrivale::Game

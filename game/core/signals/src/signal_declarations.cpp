/*
 * Tells a signal bus which signal types it carries, with one list for the project bus, which lasts
 * the whole run, and one for the bus that belongs to a game scene. The project installer and the
 * game scene installer each pass in the bus they have just installed, before their container is
 * built. The loading scene installs a bus of its own too, but declares nothing from here on it.
 */
#include "game/signals/signal_declarations.h"

#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

// A type listed here is fired and heard on the project bus; quit and pause, for example, are put
// there by ApplicationEventTranslateToSignals, whichever scene is up.
void DeclareProjectSignals(platform::SignalBus& bus) {
    bus.DeclareSignal<Signals::SignalRequestToLoadNextIsland>();
    bus.DeclareSignal<UI::SignalRequestToShowWindow>();
    bus.DeclareSignal<UI::SignalRequestToShowWindowWithData>();
    bus.DeclareSignal<Signals::SignalCollectedCurrency>();
    bus.DeclareSignal<Signals::SignalUpgraded>();
    bus.DeclareSignal<Signals::SignalLaunchedBooster>();
    bus.DeclareSignal<Signals::SignalSellArtifact>();
    bus.DeclareSignal<UI::PopupManager::RequestToShowPopupSignal>();
    bus.DeclareSignal<SignalApplicationQuit>();
    bus.DeclareSignal<SignalApplicationPause>();
    bus.DeclareSignal<SignalNeedToStorageData>();
    bus.DeclareSignal<SignalSceneReady>();
    bus.DeclareSignal<SignalSceneBeginLoading>();
    bus.DeclareSignal<Missions::CollectGemsMissionSignal>();
    bus.DeclareSignal<Missions::GeneralCurrencyCollectMissionSignal>();
    bus.DeclareSignal<Missions::ChestDugOutMissionSignal>();
}

void DeclareSceneSignals(platform::SignalBus& bus) {
    using namespace Signals;
    bus.DeclareSignal<SignalTryDigging>();
    bus.DeclareSignal<SignalHeroInUnlockZone>();
    bus.DeclareSignal<SignalHeroOutUnlockZone>();
    bus.DeclareSignal<SignalUnlockedBridge>();
    bus.DeclareSignal<SignalHeroInZoneGemBox>();
    bus.DeclareSignal<SignalCollectedGems>();
    bus.DeclareSignal<SignalHeroInStallZone>();
    bus.DeclareSignal<SignalHeroOutStallZone>();
    bus.DeclareSignal<SignalDecorOverlapHero>();
    bus.DeclareSignal<SignalDecorNotOverlapHero>();
    bus.DeclareSignal<SignalHeroCollectCoin>();
    bus.DeclareSignal<SignalRequestToSpawnCoinCircle>();
    bus.DeclareSignal<SignalRequestToSpawnCoinsInDirection>();
    bus.DeclareSignal<SignalHeroCollectedSomething>();
    bus.DeclareSignal<SignalRequestToSetGroundMaterial>();
    bus.DeclareSignal<CoinFlowRequestToRunFlowSignal>();
    bus.DeclareSignal<CoinFlowRequestToStopFlowSignal>();
    bus.DeclareSignal<SignalRequestToPickUpArtifact>();
    bus.DeclareSignal<SignalHeroInArtifactStallZone>();
    bus.DeclareSignal<SignalArtifactHasSold>();
    bus.DeclareSignal<Boosters::RequestToLaunchBoosterSignal>();
    bus.DeclareSignal<SignalHeroInTreasureZone>();
    bus.DeclareSignal<SignalHeroOutTreasureZone>();
    // WindowEventsBridge fires this signal and the next on the scene bus when the project-wide
    // window manager shows a window or closes its last one, so both belong in this list.
    bus.DeclareSignal<SignalUIWindowShown>();
    bus.DeclareSignal<SignalUIAllWindowsHidden>();
}

}  // namespace Ostrivale::Game

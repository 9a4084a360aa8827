/*
 * Defines the messages of the project bus: the struct type says what happened and its fields, if
 * there are any, carry the details. The fields are const, so a handler cannot alter them, and a
 * signal that has fields cannot be assigned over. Every struct can be built without arguments.
 */
#pragma once
// Signals of the project bus: declared once at start-up, alive for the whole run.
#include "game/settings/game_enums.h"
#include "game/signals/ui_ids.h"

#include <any>
#include <string>

namespace Ostrivale::Game {

// Marker of the two application lifecycle signals.
struct ISignalApplicationEvent {};

struct SignalApplicationQuit : ISignalApplicationEvent {};

struct SignalApplicationPause : ISignalApplicationEvent {
    explicit SignalApplicationPause(bool pauseStatus = false) : PauseStatus(pauseStatus) {}
    const bool PauseStatus;   // true when the application goes to the background
};

struct SignalNeedToStorageData {};
struct SignalSceneReady {};
struct SignalSceneBeginLoading {};

}  // namespace Ostrivale::Game

namespace Ostrivale::Game::Signals {

struct SignalRequestToLoadNextIsland {};

struct SignalCollectedCurrency {
    explicit SignalCollectedCurrency(Game::CurrencyTag currencyTag = Game::CurrencyTag::Unknown, double value = 0.0)
        : CurrencyTag(currencyTag), Value(value) {}
    // The member hides the enum of the same name inside the struct, hence the Game:: prefix on the
    // type.
    const Game::CurrencyTag CurrencyTag;
    const double Value;
};

struct SignalUpgraded {
    explicit SignalUpgraded(Game::UpgradeType upgradeType = Game::UpgradeType::Shovel) : UpgradeType(upgradeType) {}
    const Game::UpgradeType UpgradeType;
};

struct SignalLaunchedBooster {
    explicit SignalLaunchedBooster(Boosters::BoosterTag boosterTag = Boosters::BoosterTag::Unknown) : BoosterTag(boosterTag) {}
    const Boosters::BoosterTag BoosterTag;
};

struct SignalSellArtifact {
    // The explicit keyword stops a bare int from silently becoming this signal, which matters
    // because several signals here hold a single int.
    explicit SignalSellArtifact(int level = 0) : Level(level) {}
    const int Level;
};

}  // namespace Ostrivale::Game::Signals

namespace Ostrivale::Game::UI {

struct SignalRequestToShowWindow {
    explicit SignalRequestToShowWindow(UI::WindowId windowId = UI::WindowId::Unknown) : WindowId(windowId) {}
    const UI::WindowId WindowId;
};

// The data is type-erased: a receiver must any_cast to the exact type the sender stored, and has
// to expect an empty std::any, which is the default.
struct SignalRequestToShowWindowWithData {
    SignalRequestToShowWindowWithData(UI::WindowId windowId = UI::WindowId::Unknown, std::any data = {})
        : WindowId(windowId), Data(std::move(data)) {}
    const UI::WindowId WindowId;
    const std::any Data;   // the window's own data record
};

namespace PopupManager {
struct RequestToShowPopupSignal {
    RequestToShowPopupSignal(UI::PopupType popupType = UI::PopupType::Simple, std::string text = {}, float time = 0.0f)
        : PopupType(popupType), Text(std::move(text)), Time(time) {}
    const UI::PopupType PopupType;
    // Being const, the text is copied even when the signal itself is moved.
    const std::string Text;
    const float Time;   // seconds
};
}  // namespace PopupManager

}  // namespace Ostrivale::Game::UI

namespace Ostrivale::Game::Missions {

struct CollectGemsMissionSignal {
    explicit CollectGemsMissionSignal(int gemAmount = 0) : GemAmount(gemAmount) {}
    const int GemAmount;
};

// Has no tag field to filter on, unlike SignalCollectedCurrency, so the sender has to pick out the
// right currency first.
struct GeneralCurrencyCollectMissionSignal {
    explicit GeneralCurrencyCollectMissionSignal(double value = 0.0) : Value(value) {}
    const double Value;
};

struct ChestDugOutMissionSignal {
    explicit ChestDugOutMissionSignal(int chestLevel = 0) : ChestLevel(chestLevel) {}
    const int ChestLevel;
};

}  // namespace Ostrivale::Game::Missions

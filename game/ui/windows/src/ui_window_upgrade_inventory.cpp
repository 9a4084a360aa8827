#include "game/ui/ui_window_upgrade_inventory.h"

#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "platform/runtime/log.h"
#include "wexmoorly/utils/text_format.h"

namespace Ostrivale::Game::UI {

using State = UIButtonStateSwitcher::State;
using Wexmoorly::Utils::TextFormat;

void UiWindowUpgradeInventoryItem::SetPrice(const std::string& text) {
    for (auto& price : UpdatePriceTxtList)
        if (auto* t = price.Get()) t->SetText(text);
}

void UiWindowUpgradeInventory::doBeforeShowing(const std::any& data) {
    // The close button is wired whatever the record: a window that cannot close would
    // hold the queue and the joystick.
    if (auto* close = _closeBtn.Get()) _connections += close->OnClick.Subscribe([this] { Close(); });
    const Data* record = std::any_cast<Data>(&data);
    if (!record || !record->BalanceEconomy || !record->BalanceGameValue || !record->InventoryProgress ||
        !record->CurrencyProgressCont || !record->SignalBus) {
        platform::Log::Error("ERROR#fdsfccf90dfsdds");
        return;
    }
    initialize(*record);
}

void UiWindowUpgradeInventory::initialize(const Data& data) {
    if (_data) return;
    _data = data;
    _connections += data.CurrencyProgressCont->General().OnChanged.Subscribe([this] { updateData(); });
    _connections += data.InventoryProgress->OnDetectorProgressChanged.Subscribe([this] { updateData(); });
    _connections += data.InventoryProgress->OnBackpackLevelChanged.Subscribe([this] { updateData(); });
    _connections += data.InventoryProgress->OnShovelProgressChanged.Subscribe([this] { updateData(); });
    const std::pair<platform::Weak<UiWindowUpgradeInventoryItem>*, UpgradeType> rows[] = {
        {&_shovelItem, UpgradeType::Shovel}, {&_detectorItem, UpgradeType::Detector}, {&_backpackItem, UpgradeType::Backpack}};
    for (const auto& [row, tool] : rows) {
        UiWindowUpgradeInventoryItem* item = row->Get();
        UIButtonStateSwitcher* switcher = item ? item->UpgradeButton.Get() : nullptr;
        if (Wexmoorly::UI::OVCustomButton* button = switcher ? switcher->TryGetButton(State::Active) : nullptr)
            _connections += button->OnClick.Subscribe([this, tool] { buy(tool); });
    }
    updateData();
}

void UiWindowUpgradeInventory::updateData() {
    const Data& d = *_data;
    const double coins = d.CurrencyProgressCont->General().Value();
    const int shovel = d.InventoryProgress->ShovelLevel();
    const int detector = d.InventoryProgress->DetectorLevel();
    const int backpack = d.InventoryProgress->BackpackLevel();
    const auto& limits = d.BalanceGameValue->BalanceGameValuesSettings();
    auto* shovelRow = _shovelItem.Get();
    auto* detectorRow = _detectorItem.Get();
    auto* backpackRow = _backpackItem.Get();
    auto setText = [](const platform::Weak<platform::ui::Text>& text, const std::string& value) {
        if (auto* t = text.Get()) t->SetText(value);
    };
    auto setState = [](UiWindowUpgradeInventoryItem* row, State state) {
        if (auto* switcher = row->UpgradeButton.Get()) switcher->SetState(state);
    };

    if (detectorRow) setText(detectorRow->LevelTxt, "Level " + std::to_string(detector + 1));
    if (backpackRow) setText(backpackRow->LevelTxt, "Level " + std::to_string(backpack + 1));
    if (shovelRow) setText(shovelRow->LevelTxt, "Level " + std::to_string(shovel + 1));

    if (shovelRow) {
        setText(shovelRow->ValueTxt, TextFormat::Format("Increase from {0: 0.0} to <color=#88BE65>{1: 0.0}",
                                                        d.BalanceGameValue->Display_GetShovelValue(shovel),
                                                        d.BalanceGameValue->Display_GetShovelValue(shovel + 1)));
        const double price = d.BalanceEconomy->GetPriceOfUpgradeShovel(shovel + 1);
        shovelRow->SetPrice(TextFormat::Number(price, "0"));
        setState(shovelRow, coins >= price ? State::Active : State::Inactive);
    }
    if (detectorRow) {
        setText(detectorRow->ValueTxt, TextFormat::Format("Increase from {0: 0.0} to <color=#88BE65>{1: 0.0}",
                                                          d.BalanceGameValue->Display_GetDetectorValue(detector),
                                                          d.BalanceGameValue->Display_GetDetectorValue(detector + 1)));
        const double price = d.BalanceEconomy->GetPriceOfUpgradeDetector(detector + 1);
        detectorRow->SetPrice(TextFormat::Number(price, "0"));
        setState(detectorRow, detector >= limits.DetectorMaxLevel ? State::Max
                              : coins >= price                    ? State::Active
                                                                  : State::Inactive);
    }
    if (backpackRow) {
        setText(backpackRow->ValueTxt, TextFormat::Format("Increase from {0} to <color=#88BE65>{1}",
                                                          d.BalanceGameValue->GetBackpackCapacity(backpack),
                                                          d.BalanceGameValue->GetBackpackCapacity(backpack + 1)));
        const double price = d.BalanceEconomy->GetPriceOfUpgradeBackpack(backpack + 1);
        backpackRow->SetPrice(TextFormat::Number(price, "0"));
        setState(backpackRow, backpack >= limits.BackpackMaxLevel ? State::Max
                              : coins >= price                    ? State::Active
                                                                  : State::Inactive);
    }
}

void UiWindowUpgradeInventory::buy(UpgradeType tool) {
    const Data& d = *_data;
    StorageData::CurrencyProgress& general = d.CurrencyProgressCont->General();
    StorageData::InventoryProgress& inventory = *d.InventoryProgress;
    const double coins = general.Value();
    int next = 0;
    double price = 0.0;
    switch (tool) {
        case UpgradeType::Shovel:
            next = inventory.ShovelLevel() + 1;
            price = d.BalanceEconomy->GetPriceOfUpgradeShovel(next);
            break;
        case UpgradeType::Detector:
            next = inventory.DetectorLevel() + 1;
            price = d.BalanceEconomy->GetPriceOfUpgradeDetector(next);
            break;
        case UpgradeType::Backpack:
            next = inventory.BackpackLevel() + 1;
            price = d.BalanceEconomy->GetPriceOfUpgradeBackpack(next);
            break;
    }
    if (coins < price) {
        d.SignalBus->Fire(Other::SignalHapticBad{});
        return;
    }
    general.SetValue(coins - price);   // the window refreshes with the old level first
    switch (tool) {
        case UpgradeType::Shovel: inventory.SetShovelLevel(next); break;
        case UpgradeType::Detector: inventory.SetDetectorLevel(next); break;
        case UpgradeType::Backpack: inventory.SetBackpackLevel(next); break;
    }
    // Upgrade missions count this.
    d.SignalBus->Fire(Signals::SignalUpgraded(tool));
    d.SignalBus->Fire(Other::SignalHapticFine{});
}

}  // namespace Ostrivale::Game::UI

/*
 * Sells shovel, detector and backpack upgrades for general currency. doBeforeShowing validates the
 * record, and initialize keeps a copy, subscribes to the coin and level events and wires each
 * row's buy button. Each such event runs updateData, which reads coins and levels afresh and
 * redraws all three rows, so buy only changes the progress objects and leaves the rows alone.
 */
#include "game/ui/ui_window_upgrade_inventory.h"

#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "platform/runtime/log.h"
#include "wexmoorly/utils/text_format.h"

namespace Ostrivale::Game::UI {

using State = UIButtonStateSwitcher::State;
using Wexmoorly::Utils::TextFormat;

// The price appears on more than one state of the button, so each label in the list gets the same
// text.
void UiWindowUpgradeInventoryItem::SetPrice(const std::string& text) {
    for (auto& price : UpdatePriceTxtList)
        if (auto* t = price.Get()) t->SetText(text);
}

void UiWindowUpgradeInventory::doBeforeShowing(const std::any& data) {
    // The close button is wired whatever the record: a window that cannot close would
    // hold the queue and the joystick.
    if (auto* close = _closeBtn.Get()) _connections += close->OnClick.Subscribe([this] { Close(); });
    const Data* record = std::any_cast<Data>(&data);
    // IslandProgress is also in the record but is not read here, so it is not required.
    if (!record || !record->BalanceEconomy || !record->BalanceGameValue || !record->InventoryProgress ||
        !record->CurrencyProgressCont || !record->SignalBus) {
        platform::Log::Error("ERROR#fdsfccf90dfsdds");
        return;
    }
    initialize(*record);
}

void UiWindowUpgradeInventory::initialize(const Data& data) {
    // The stored record doubles as the flag that the window is already wired; a second pass would
    // make one click buy twice.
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
        // A row with a missing item, switcher or button is passed over; the other rows still work.
        UIButtonStateSwitcher* switcher = item ? item->UpgradeButton.Get() : nullptr;
        if (Wexmoorly::UI::OVCustomButton* button = switcher ? switcher->TryGetButton(State::Active) : nullptr)
            _connections += button->OnClick.Subscribe([this, tool] { buy(tool); });
    }
    updateData();
}

// Takes the level being bought, not the current one: with the shovel stored at 2, callers pass 3.
// Needs _data to be set.
double UiWindowUpgradeInventory::priceOf(UpgradeType tool, int level) const {
    switch (tool) {
        case UpgradeType::Shovel: return _data->BalanceEconomy->GetPriceOfUpgradeShovel(level);
        case UpgradeType::Detector: return _data->BalanceEconomy->GetPriceOfUpgradeDetector(level);
        case UpgradeType::Backpack: return _data->BalanceEconomy->GetPriceOfUpgradeBackpack(level);
    }
    return 0.0;
}

// A row's offer: what the next level gives, its price and whether it can be bought. At
// the maximum the texts still describe the next step.
void UiWindowUpgradeInventory::showOffer(UiWindowUpgradeInventoryItem* row, const std::string& value, double price,
                                         bool atMax, double coins) {
    if (!row) return;
    if (auto* t = row->ValueTxt.Get()) t->SetText(value);
    row->SetPrice(TextFormat::Number(price, "0"));
    // The maximum wins over any amount of coins. Below it, an exact match is enough: at a price of
    // 50, 50 coins give Active and 49 give Inactive, the same limit that buy applies.
    if (auto* switcher = row->UpgradeButton.Get())
        switcher->SetState(atMax ? State::Max : coins >= price ? State::Active : State::Inactive);
}

void UiWindowUpgradeInventory::updateData() {
    const Data& d = *_data;
    const double coins = d.CurrencyProgressCont->General().Value();
    const int shovel = d.InventoryProgress->ShovelLevel();
    const int detector = d.InventoryProgress->DetectorLevel();
    const int backpack = d.InventoryProgress->BackpackLevel();
    const auto& limits = d.BalanceGameValue->BalanceGameValuesSettings();
    auto setLevel = [](const platform::Weak<UiWindowUpgradeInventoryItem>& row, int level) {
        // Levels are stored from 0 and shown from 1, so a stored 0 reads Level 1.
        if (auto* r = row.Get())
            if (auto* t = r->LevelTxt.Get()) t->SetText("Level " + std::to_string(level + 1));
    };
    setLevel(_detectorItem, detector);
    setLevel(_backpackItem, backpack);
    setLevel(_shovelItem, shovel);

    constexpr std::string_view oneDecimal = "Increase from {0: 0.0} to <color=#88BE65>{1: 0.0}";
    showOffer(_shovelItem.Get(),
              TextFormat::Format(oneDecimal, d.BalanceGameValue->Display_GetShovelValue(shovel),
                                 d.BalanceGameValue->Display_GetShovelValue(shovel + 1)),
              priceOf(UpgradeType::Shovel, shovel + 1), false, coins);   // the shovel has no maximum
    // The limit is compared with the stored level: if DetectorMaxLevel were 5, a stored 4 could
    // still be upgraded and a stored 5 shows Max.
    showOffer(_detectorItem.Get(),
              TextFormat::Format(oneDecimal, d.BalanceGameValue->Display_GetDetectorValue(detector),
                                 d.BalanceGameValue->Display_GetDetectorValue(detector + 1)),
              priceOf(UpgradeType::Detector, detector + 1), detector >= limits.DetectorMaxLevel, coins);
    showOffer(_backpackItem.Get(),
              TextFormat::Format("Increase from {0} to <color=#88BE65>{1}", d.BalanceGameValue->GetBackpackCapacity(backpack),
                                 d.BalanceGameValue->GetBackpackCapacity(backpack + 1)),
              priceOf(UpgradeType::Backpack, backpack + 1), backpack >= limits.BackpackMaxLevel, coins);
}

// Checks the coins again instead of relying on the button state. Next level and price are worked
// out before anything changes, because paying already triggers a refresh. With 120 coins, a price
// of 50 and the shovel at 2, the result is 70 coins and level 3.
void UiWindowUpgradeInventory::buy(UpgradeType tool) {
    const Data& d = *_data;
    StorageData::CurrencyProgress& general = d.CurrencyProgressCont->General();
    StorageData::InventoryProgress& inventory = *d.InventoryProgress;
    const double coins = general.Value();
    const int next = 1 + (tool == UpgradeType::Shovel     ? inventory.ShovelLevel()
                          : tool == UpgradeType::Detector ? inventory.DetectorLevel()
                                                          : inventory.BackpackLevel());
    const double price = priceOf(tool, next);
    // Too few coins gives only the haptic signal; nothing is spent or raised.
    if (coins < price) {
        d.SignalBus->Fire(Other::SignalHapticBad{});
        return;
    }
    general.SetValue(coins - price);   // the window refreshes with the old level first
    // The change of level brings the second refresh, which shows the new level and the next price.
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

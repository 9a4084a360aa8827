#pragma once
// The shop of the hero's tools: one row each for shovel, detector and backpack with the
// current level, what the next level gives, its price and a buy button.
#include "game/balance/balance_economy.h"
#include "game/balance/balance_game_value.h"
#include "game/progress/currency_progress.h"
#include "game/progress/inventory_progress.h"
#include "game/progress/island_progress.h"
#include "game/settings/game_enums.h"
#include "game/ui/ui_button_state_switcher.h"
#include "game/ui/window_base.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/signal_bus.h"
#include "platform/ui/text.h"
#include "wexmoorly/ui/ov_custom_button.h"

#include <optional>
#include <string>
#include <vector>

namespace Ostrivale::Game::UI {

// One tool's row.
class UiWindowUpgradeInventoryItem final : public platform::Component {
public:
    // Designer data.
    platform::Weak<platform::ui::Text> ValueTxt;
    platform::Weak<platform::ui::Text> LevelTxt;
    std::vector<platform::Weak<platform::ui::Text>> UpdatePriceTxtList;
    platform::Weak<UIButtonStateSwitcher> UpgradeButton;   // Active: the buy button

    void SetPrice(const std::string& text);
};

class UiWindowUpgradeInventory final : public WindowBase {
public:
    // Built by the scene's window observer for each request.
    struct Data {
        const ::Ostrivale::Game::BalanceEconomy* BalanceEconomy = nullptr;
        const ::Ostrivale::Game::BalanceGameValue* BalanceGameValue = nullptr;
        StorageData::InventoryProgress* InventoryProgress = nullptr;
        StorageData::CurrencyProgressCont* CurrencyProgressCont = nullptr;
        StorageData::IslandProgress* IslandProgress = nullptr;   // carried, not read
        platform::SignalBus* SignalBus = nullptr;
    };

    // Designer data.
    platform::Weak<UiWindowUpgradeInventoryItem> _shovelItem;
    platform::Weak<UiWindowUpgradeInventoryItem> _detectorItem;
    platform::Weak<UiWindowUpgradeInventoryItem> _backpackItem;
    platform::Weak<Wexmoorly::UI::OVCustomButton> _closeBtn;

protected:
    void doBeforeShowing(const std::any& data) override;

private:
    void initialize(const Data& data);
    void updateData();
    void showOffer(UiWindowUpgradeInventoryItem* row, const std::string& value, double price, bool atMax, double coins);
    double priceOf(UpgradeType tool, int level) const;
    void buy(UpgradeType tool);

    std::optional<Data> _data;
};

}  // namespace Ostrivale::Game::UI

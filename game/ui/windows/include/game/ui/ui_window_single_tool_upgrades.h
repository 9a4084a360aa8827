/*
 * Declares three windows, for shovel, detector and backpack, that share one pattern: a nested Data
 * record of pointers, weak references to the parts to show, and a doBeforeShowing override that
 * receives the record as std::any. The records differ in the progress and balance objects they
 * carry, so each window has a type of its own.
 */
#pragma once
// Single-tool upgrade windows. They are shells: no window id opens them and nothing builds
// their records; shown with their own record they do nothing more.
#include "game/balance/balance_economy.h"
#include "game/balance/balance_game_value.h"
#include "game/progress/currency_progress.h"
#include "game/progress/inventory_progress.h"
#include "game/progress/island_progress.h"
#include "game/ui/ui_button_state_switcher.h"
#include "game/ui/window_base.h"
#include "platform/scene/weak.h"
#include "platform/signals/signal_bus.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "wexmoorly/ui/ov_custom_button.h"

#include <vector>

namespace Ostrivale::Game::UI {

class UIWindowShovelUpgrade final : public WindowBase {
public:
    // The record owns nothing: its plain pointers start null, and whoever fills them must keep the
    // objects alive while the record is in use.
    struct Data {
        // The full path is needed because the member has the same name as its type; inside the
        // struct the bare name would mean the member.
        const ::Ostrivale::Game::BalanceEconomy* BalanceEconomy = nullptr;
        const ::Ostrivale::Game::BalanceGameValue* BalanceGameValue = nullptr;
        StorageData::CurrencyProgressCont* CurrencyProgressCont = nullptr;
        StorageData::InventoryProgress* InventoryProgress = nullptr;
        platform::SignalBus* SignalBus = nullptr;
    };
    // The parts are held weakly, so each may be unset or already destroyed and has to be checked
    // through Get() before use.
    platform::Weak<Wexmoorly::UI::OVCustomButton> _closeBtn;
    platform::Weak<platform::ui::Text> _levelTxt, _valueTxt;
    // A list, unlike the single texts above, so one window can have several cost labels.
    std::vector<platform::Weak<platform::ui::Text>> _costTxt;
    platform::Weak<UIButtonStateSwitcher> _upgradeButton;
    platform::Weak<platform::ui::Image> _progressBarFill;

protected:
    // std::any matches by exact type, so a Data of another window does not convert to this one,
    // even where the members agree.
    void doBeforeShowing(const std::any& data) override;
};

class UIWindowDetectorUpgrade final : public WindowBase {
public:
    // Carries no balance objects, unlike the shovel's record.
    struct Data {
        StorageData::CurrencyProgressCont* CurrencyProgressCont = nullptr;
        StorageData::InventoryProgress* InventoryProgress = nullptr;
        platform::SignalBus* SignalBus = nullptr;
    };
    platform::Weak<Wexmoorly::UI::OVCustomButton> _closeBtn;
    platform::Weak<platform::ui::Text> _levelTxt, _maxTreasureLevelTxt, _valueAccuracyTxt;
    std::vector<platform::Weak<platform::ui::Text>> _costTxt;
    platform::Weak<UIButtonStateSwitcher> _upgradeButton;
    platform::Weak<platform::ui::Image> _progressBarFill;

protected:
    void doBeforeShowing(const std::any& data) override;
};

class UIWindowBackpackUpgrade final : public WindowBase {
public:
    // Adds the island progress, which the other two records do not have.
    struct Data {
        StorageData::CurrencyProgressCont* CurrencyProgressCont = nullptr;
        StorageData::InventoryProgress* InventoryProgress = nullptr;
        StorageData::IslandProgress* IslandProgress = nullptr;
        platform::SignalBus* SignalBus = nullptr;
    };
    platform::Weak<Wexmoorly::UI::OVCustomButton> _closeBtn;
    platform::Weak<platform::ui::Text> _valueTxt;
    std::vector<platform::Weak<platform::ui::Text>> _costTxt;
    platform::Weak<UIButtonStateSwitcher> _upgradeButton;
    platform::Weak<platform::ui::Image> _progressBarFill;

protected:
    void doBeforeShowing(const std::any& data) override;
};

}  // namespace Ostrivale::Game::UI

// Window requests on the signal bus become windows with their data records.
#include "game/balance/balance_economy.h"
#include "game/signals/project_signals.h"
#include "game/ui/ui_window_next_island_question.h"
#include "game/ui/ui_window_upgrade_inventory.h"
#include "game/ui/window_manager_signal_observer.h"
#include "default_balance.h"
#include "window_scene.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Ostrivale::Game;
using namespace Ostrivale::Game::UI;

namespace {

// Records every push instead of making windows.
class RecordingWindowManager final : public IWindowManager {
public:
    struct Push {
        WindowId id;
        std::any data;
    };
    // Pushes are kept in the order they arrive; the checks below rely on that order when they
    // index the list.
    std::vector<Push> pushes;
    // Both events exist to satisfy the interface; nothing in this class raises them.
    platform::Event<>& OnWindowShown() override { return _shown; }
    platform::Event<>& OnLastWindowClosed() override { return _last; }
    void AddWindowTemplate(WindowId, WindowBase&) override {}
    void RemoveWindowTemplate(WindowId) override {}
    // The record is moved in as it came, so its exact type can be checked later. No window is
    // made, hence the null result, and the observer has to manage without one.
    WindowBase* PushWindow(WindowId id, std::any data) override {
        pushes.push_back({id, std::move(data)});
        return nullptr;
    }
    void PopWindow(WindowBase&) override {}

private:
    platform::Event<> _shown, _last;
};

}  // namespace

// Requests without data go first, for ids the observer has no record for, then for the two it
// builds records for; last comes a request that carries its own data. Fired signals are checked
// straight away, with no frames run.
TEST(UIWindowManagerSignalObserver, BuildsEachWindowsRecordAndPassesGivenDataUnchanged) {
    platform::SignalBus bus;
    bus.DeclareSignal<SignalRequestToShowWindow>();
    bus.DeclareSignal<SignalRequestToShowWindowWithData>();
    RecordingWindowManager windows;
    StorageData::IslandProgress island(0);
    StorageData::CurrencyProgressCont currencies;
    StorageData::InventoryProgress inventory;
    ov_test::DefaultBalance balance;
    const BalanceEconomy& economy = balance.economy;
    const BalanceGameValue& values = balance.values;
    MissionCommonSettings missionSettings;
    // The observer is declared after everything it is given, so it is destroyed before the bus and
    // the progress objects. Those stay in place for the whole test, which lets the records be
    // compared by address.
    UIWindowManagerSignalObserver observer(bus, windows, island, currencies, inventory, economy, values, missionSettings);
    observer.Initialize();

    // The capture starts after Initialize, so an empty log means that the ignored requests
    // themselves wrote nothing.
    platform::LogCapture log;
    bus.Fire(SignalRequestToShowWindow(WindowId::MissionList));
    bus.Fire(SignalRequestToShowWindow(WindowId::Unknown));
    bus.Fire(SignalRequestToShowWindow(static_cast<WindowId>(101)));
    EXPECT_TRUE(windows.pushes.empty());
    EXPECT_TRUE(log.Lines().empty());

    bus.Fire(SignalRequestToShowWindow(WindowId::FinishPointMessage));
    bus.Fire(SignalRequestToShowWindow(WindowId::InventoryUpgrade));
    // The same id was ignored above when it came without data; with data it goes through, and 42
    // shows that the observer does not care about the type.
    bus.Fire(SignalRequestToShowWindowWithData(WindowId::MissionList, std::any{42}));
    // This must stop the test on a mismatch, because the lines below index three entries.
    ASSERT_EQ(windows.pushes.size(), 3u);

    EXPECT_EQ(windows.pushes[0].id, WindowId::FinishPointMessage);
    // The pointer form of any_cast gives null when the stored type differs, so a wrong record
    // fails the next check instead of throwing.
    const auto* question = std::any_cast<UiWindowNextIslandQuestion::Data>(&windows.pushes[0].data);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->SignalBus, &bus);

    EXPECT_EQ(windows.pushes[1].id, WindowId::InventoryUpgrade);
    const auto* upgrade = std::any_cast<UiWindowUpgradeInventory::Data>(&windows.pushes[1].data);
    ASSERT_NE(upgrade, nullptr);
    // Addresses are compared, not values: the window must work on the very objects the observer
    // was given, not on copies.
    EXPECT_EQ(upgrade->BalanceEconomy, &economy);
    EXPECT_EQ(upgrade->BalanceGameValue, &values);
    EXPECT_EQ(upgrade->InventoryProgress, &inventory);
    EXPECT_EQ(upgrade->CurrencyProgressCont, &currencies);
    EXPECT_EQ(upgrade->IslandProgress, &island);
    EXPECT_EQ(upgrade->SignalBus, &bus);

    EXPECT_EQ(windows.pushes[2].id, WindowId::MissionList);
    // The value form throws if the data is no longer an int, which also fails the test.
    EXPECT_EQ(std::any_cast<int>(windows.pushes[2].data), 42);
}

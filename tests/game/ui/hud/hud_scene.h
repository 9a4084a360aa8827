/*
 * Sets up a working HUD in its constructor, so that a test can change a record or fire a signal
 * and then read what the HUD shows. The records are members bound into the scene's container as
 * instances, which is how a change made through a member reaches the displays. The order of the
 * steps counts: the signals are declared and the container is built before the HUD template is,
 * and one frame then lets the displays start. Get, Text and Fill look up a display by its path at
 * each call.
 */
#pragma once
// The HUD's displays made from their template in a headless scene whose container holds the
// shipped data, the first island's balance, fresh progress and a booster manager.
#include "default_balance.h"
#include "game/boosters/booster_manager.h"
#include "game/progress/currency_progress.h"
#include "game/progress/inventory_progress.h"
#include "game/progress/stored_booster_data.h"
#include "game/signals/signal_declarations.h"
#include "game/ui/hud_templates.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ov_test/ui_test_scene.h"

#include <optional>

namespace ov_test {

struct HudScene {
    ov_test::UiTestScene t;
    DefaultBalance b;
    Ostrivale::Game::StorageData::CurrencyProgressCont currencies;
    Ostrivale::Game::StorageData::InventoryProgress inventory;
    Ostrivale::Game::StorageData::StoredBoosterData storedBoosters;
    // Must stay below b: members are initialised in the order of declaration, and the default for
    // this one is taken from b's settings.
    Ostrivale::Game::Boosters::BoosterConfigCollection boosterConfigs;
    platform::SignalBus* bus = nullptr;
    // The safe area, not the HUD's root, so the paths given to Get start below it, as in
    // "Levels/ShovelLevel".
    platform::SceneObject* hud = nullptr;

    // The shipped booster configs unless others are given.
    explicit HudScene(std::optional<Ostrivale::Game::Boosters::BoosterConfigCollection> configs = std::nullopt)
        : boosterConfigs(configs ? std::move(*configs) : b.settings.BoosterConfigCollection) {
        using namespace Ostrivale::Game;
        t.Engine().AddModule<platform::Tweens>(t.Engine().GetTime());
        platform::di::Container& c = t.Scene().CreateContainer(t.Engine().ProjectContainer());
        bus = &platform::di::InstallSignalBus(c);
        DeclareProjectSignals(*bus);
        DeclareSceneSignals(*bus);
        // The cast drops const so that parts of the settings can be bound below as non-const
        // instances.
        auto& s = const_cast<Data::GameSettings&>(b.settings);
        platform::BindModule<platform::Tweens>(c);
        c.Bind<StorageData::CurrencyProgressCont>().FromInstance(currencies);
        c.Bind<StorageData::InventoryProgress>().FromInstance(inventory);
        c.Bind<StorageData::IslandProgress>().FromInstance(b.progress);
        c.Bind<StorageData::StoredBoosterData>().FromInstance(storedBoosters);
        c.Bind<::CurrencySettings>().FromInstance(s.CurrencySettings);
        c.Bind<Settings::GemSettings>().FromInstance(s.GemSettings);
        c.Bind<IslandSettingsCollection>().FromInstance(s.islandSettingsCollection);
        c.Bind<BalanceEconomy>().FromInstance(b.economy);
        c.Bind<BalanceGameValue>().FromInstance(b.values);
        c.Bind<Boosters::BoosterConfigCollection>().FromInstance(boosterConfigs);
        // Made by the container itself, unlike the records, which the scene owns and the tests
        // change directly.
        c.Bind<Boosters::BoosterManager>().FromNew();
        c.Build();
        UI::RegisterHudTemplates(t.Engine().GetTemplates());
        t.Engine().GetTemplates().Register("HUD", [](platform::SceneObject& root) { UI::BuildHud(root); });
        // The displays stand in the HUD's safe area.
        hud = t.Scene().Adopt(t.Engine().GetTemplates().Build("HUD")).FindChild("SafeArea");
        t.Frame();   // the displays that set up when they start
    }

    // The path is added to the failure message, so a renamed child shows up by name.
    template <typename T>
    T& Get(const char* path) {
        platform::SceneObject* o = hud->FindChild(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<T>();
    }
    std::string Text(const char* path) { return Get<platform::ui::Text>(path).GetText(); }
    float Fill(const char* path) { return Get<platform::ui::Image>(path).FillAmount(); }
};

}  // namespace ov_test

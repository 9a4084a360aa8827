#pragma once
// The game's HUD made from its template in a headless scene whose container holds the
// shipped data, the first island's balance and fresh progress.
#include "default_balance.h"
#include "game/ui/hud_templates.h"
#include "platform/motion/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_test_scene.h"

namespace ov_test {

struct HudScene {
    platform::ui::UiTestScene t;
    DefaultBalance b;
    Ostrivale::Game::StorageData::CurrencyProgressCont currencies;
    Ostrivale::Game::StorageData::InventoryProgress inventory;
    platform::SceneObject* hud = nullptr;

    // `bind` adds further services before the HUD is made.
    template <typename Bind>
    explicit HudScene(Bind&& bind) {
        using namespace Ostrivale::Game;
        t.Engine().AddModule<platform::Tweens>(t.Engine().GetTime());
        platform::di::Container& c = t.Scene().CreateContainer(nullptr);
        auto& s = const_cast<Data::GameSettings&>(b.settings);
        c.Bind<StorageData::CurrencyProgressCont>().FromInstance(currencies);
        c.Bind<StorageData::InventoryProgress>().FromInstance(inventory);
        c.Bind<StorageData::IslandProgress>().FromInstance(b.progress);
        c.Bind<::CurrencySettings>().FromInstance(s.CurrencySettings);
        c.Bind<Settings::GemSettings>().FromInstance(s.GemSettings);
        c.Bind<IslandSettingsCollection>().FromInstance(s.islandSettingsCollection);
        c.Bind<BalanceEconomy>().FromInstance(b.economy);
        c.Bind<BalanceGameValue>().FromInstance(b.values);
        bind(c);
        c.Build();
        UI::RegisterHudTemplates(t.Engine().GetTemplates());
        hud = &t.Scene().Adopt(t.Engine().GetTemplates().Build("HUD"));
        t.Frame();   // the displays that set up when they start
    }
    HudScene() : HudScene([](platform::di::Container&) {}) {}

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

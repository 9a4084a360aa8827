/*
 * Builds a running UI scene in its constructor: the window templates are registered, the manager
 * is made from its own template, and a probe window is added to it under an id of its own. Tests
 * push probes, advance time in fixed frames and read back what the probe and the event counters
 * recorded. The probe notes its state at the moment it is filled, so a test can check the order of
 * activating, filling and showing.
 */
#pragma once
// A headless engine with the game's window manager made from its template, and a window
// of the tests' own under a spare id.
#include "game/ui/window_manager.h"
#include "game/ui/window_templates.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/pointer_driver.h"
#include "platform/ui/ui_builder.h"
#include "ov_test/ui_test_scene.h"

#include <any>
#include <string>
#include <vector>

namespace ov_test {

// Remembers what it was given; closes itself when told to in its fill.
class ProbeWindow final : public Ostrivale::Game::UI::WindowBase {
public:
    std::vector<int> filledWith;
    // Both flags start at the opposite of what the tests expect, so a fill that never ran fails
    // the checks.
    bool wasActiveWhileFilling = false;
    bool wasShownWhileFilling = true;

protected:
    void doBeforeShowing(const std::any& data) override {
        wasActiveWhileFilling = Object().ActiveSelf();
        wasShownWhileFilling = IsShown();
        // Data of another type, or none, adds no entry, so the list length counts the fills that
        // carried an int.
        if (const int* n = std::any_cast<int>(&data)) filledWith.push_back(*n);
    }
};

struct WindowScene {
    // The id must have no template yet, because the manager refuses a second one for the same id.
    static constexpr auto ProbeId = static_cast<Ostrivale::Game::UI::WindowId>(7);

    ov_test::UiTestScene t;
    Ostrivale::Game::UI::WindowManager* manager = nullptr;
    int shown = 0;
    int lastClosed = 0;
    std::vector<std::string> events;   // "shown" / "last" in the order raised
    // Declared last and so destroyed first, before the counters and the engine that its handlers
    // depend on.
    platform::Connections connections;

    WindowScene() {
        // Registration has to come before Instantiate, which looks templates up by name.
        Ostrivale::Game::UI::RegisterWindowTemplates(t.Engine().GetTemplates());
        t.Engine().GetTemplates().Register("ProbeWindow", [](platform::SceneObject& root) {
            platform::ui::Place(root, platform::ui::RectSpec::Fill());
            root.AddComponent<ProbeWindow>().SetTemplateName("ProbeWindow");
        });
        platform::SceneObject* root = t.Engine().Instantiate("WindowManager");
        manager = root->GetComponent<Ostrivale::Game::UI::WindowManager>();
        // This is the parent that holds the window templates, not the probe itself; the probe is
        // adopted under it and its instances appear there too.
        platform::SceneObject& probeTemplate = *root->FindChild("Windows")->FindChild("UiWindowNextIslandQuestion")->Parent();
        auto tree = t.Engine().GetTemplates().Build("ProbeWindow");
        platform::SceneObject& probe = root->GetScene()->Adopt(std::move(tree), &probeTemplate);
        manager->AddWindowTemplate(ProbeId, *probe.GetComponent<ProbeWindow>());
        connections += manager->OnWindowShown().Subscribe([this] {
            ++shown;
            events.push_back("shown");
        });
        connections += manager->OnLastWindowClosed().Subscribe([this] {
            ++lastClosed;
            events.push_back("last");
        });
    }

    // The cast is unchecked and holds because ProbeId is bound to the probe's template. The number
    // travels as an int inside std::any, the type the fill looks for.
    ProbeWindow* push(int n) { return static_cast<ProbeWindow*>(manager->PushWindow(ProbeId, n)); }
    platform::SceneObject& blackoutObject() { return *manager->Object().FindChild("Blackout"); }
    float blackout() { return blackoutObject().GetComponent<platform::ui::CanvasGroup>()->Alpha(); }
    // At the default step, six frames cover the 0.3 s blackout fade.
    void frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) t.Frame(dt);
    }
    bool tap(platform::SceneObject& element) {
        platform::ui::PointerDriver touch(t.Ui());
        const bool ok = touch.Tap(element);
        t.Frame();
        return ok;
    }
};

}  // namespace ov_test

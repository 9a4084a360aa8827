#pragma once
// A headless engine with the UI module and one live scene, for tests and tools:
//
//   UiTestScene t;
//   auto& canvas = ui::CreateCanvas(t.Scene(), "HUD");
//   t.Frame();                           // one frame: queued pointer reports are delivered
#include "platform/runtime/engine.h"
#include "platform/ui/ui_module.h"

namespace platform::ui {

class UiTestScene {
public:
    explicit UiTestScene(Vector2 screenSize = layout::DefaultScreenSize);
    UiTestScene(const UiTestScene&) = delete;
    UiTestScene& operator=(const UiTestScene&) = delete;

    platform::Engine& Engine() { return _engine; }
    UiModule& Ui() { return _ui; }
    platform::Scene& Scene() { return *_engine.ActiveScene(); }
    void Frame(float dt = 1.0f / 60.0f) { _engine.StepFrame(dt); }

private:
    platform::Engine _engine;
    UiModule& _ui;
};

}  // namespace platform::ui

#pragma once
// A headless engine with the UI module and one live scene, for interface tests and benches:
//
//   UiTestScene t;
//   auto& canvas = ui::CreateCanvas(t.Scene(), "HUD");
//   t.Frame();                           // one frame: queued pointer reports are delivered
#include "platform/runtime/engine.h"
#include "platform/ui/ui_module.h"

namespace ov_test {

class UiTestScene {
public:
    explicit UiTestScene(platform::Vector2 screenSize = platform::ui::layout::DefaultScreenSize);
    UiTestScene(const UiTestScene&) = delete;
    UiTestScene& operator=(const UiTestScene&) = delete;

    platform::Engine& Engine() { return _engine; }
    platform::ui::UiModule& Ui() { return _ui; }
    platform::Scene& Scene() { return *_engine.ActiveScene(); }
    void Frame(float dt = 1.0f / 60.0f) { _engine.StepFrame(dt); }

private:
    platform::Engine _engine;
    platform::ui::UiModule& _ui;
};

}  // namespace ov_test

/*
 * Adds the UI module in the initialiser list, so `_engine` must stay declared before `_ui`, then
 * binds it and starts an empty scene.
 */
#include "ov_test/module_container.h"
#include "ov_test/ui_test_scene.h"

#include "platform/di/container.h"

namespace ov_test {

UiTestScene::UiTestScene(platform::Vector2 screenSize) : _ui(_engine.AddModule<platform::ui::UiModule>(_engine)) {
    _ui.SetScreenSize(screenSize);
    _engine.SetProjectContainer(ModuleContainer<platform::ui::UiModule>(_engine));
    _engine.RegisterScene("Interface", [](platform::Scene&) {});
    _engine.StartWithScene("Interface");
}

}  // namespace ov_test

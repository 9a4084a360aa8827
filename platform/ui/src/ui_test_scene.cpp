/*
 * Starts an engine with the interface module, a given screen size, a project container and one
 * empty scene called Interface.
 */
#include "platform/ui/ui_test_scene.h"

#include "platform/di/container.h"

namespace platform::ui {

UiTestScene::UiTestScene(Vector2 screenSize) : _ui(_engine.AddModule<UiModule>(_engine)) {
    _ui.SetScreenSize(screenSize);
    _engine.SetProjectContainer(std::make_unique<di::Container>());
    _engine.RegisterScene("Interface", [](platform::Scene&) {});
    _engine.StartWithScene("Interface");
}

}  // namespace platform::ui

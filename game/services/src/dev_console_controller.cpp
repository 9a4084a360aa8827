/*
 * Builds the in-game console window and its open button from two templates and ties both to the
 * console service. Start goes on to initialize only when ClaimFront succeeds; initialize then
 * creates the objects and subscribes to the events. The button merely asks the service to open.
 * The service's Opened and Cleared events come back here and lead to the command list being
 * logged. The templates must be registered before initialize asks the engine for them.
 */
#include "game/services/dev_console_controller.h"

#include "platform/console/console.h"
#include "platform/console/console_view.h"
#include "platform/runtime/engine.h"
#include "platform/scene/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builder.h"

void DevConsoleController::Start() {
    if (!_module->ClaimFront(*this)) return;   // another front serves the run
    initialize(*_module);
}

void DevConsoleController::initialize(platform::Console& console) {
    _registry = &console;
    platform::Engine& engine = GetEngine();
    if (platform::SceneObject* window = engine.Instantiate(ConsoleTemplate, &Object()))
        _console = window->GetComponent<platform::ConsoleView>();
    // A missing view is reported but does not end the setup: the button and the subscriptions
    // below are still made.
    if (!_console) platform::Log::Error("ERROR#dcc4template; template \"{}\" gives no console", ConsoleTemplate);
    if (platform::SceneObject* button = engine.Instantiate(ActivateButtonTemplate, &Object())) {
        _activateButtonCont = button;
        if (auto* stock = button->GetComponentInChildren<platform::ui::Button>(true))
            _connections += stock->OnClick.Subscribe([this] { activateConsole(); });
    }
    _connections += console.Cleared.Subscribe([this] { logAllCommands(); });
    // Opened from the button or from a terminal, the first opening lists the commands.
    _connections += console.Opened.Subscribe([this] { onOpened(); });
    // A controller under a parent stays where it is, so its life follows the parent's.
    if (!Object().Parent()) engine.DontDestroyOnLoad(Object());
}

void DevConsoleController::activateConsole() {
    if (_registry) _registry->Open();
}

void DevConsoleController::onOpened() {
    // The flag limits only openings: a clear lists the commands again each time, whatever the flag
    // says.
    if (!_firstOpen) return;
    _firstOpen = false;
    logAllCommands();
}

void DevConsoleController::logAllCommands() {
    if (!_registry) return;
    _registry->Log("Hey!");
    _registry->Log("You can use the following commands:");
    // A command "help" without a description is logged as "  help (no description)".
    for (const platform::ConsoleCommandInfo& command : _registry->Commands())
        _registry->Log("  " + command.name + " (" + (command.hasDescription ? command.description : "no description") + ")");
}

namespace Ostrivale::Game::Other {

void RegisterDevConsoleTemplates(platform::Templates& templates) {
    namespace ui = platform::ui;
    templates.Register(DevConsoleController::ConsoleTemplate, [](platform::SceneObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::Canvas>().SetSortingOrder(95);   // over the game and its advertisements
        platform::SceneObject& window = root.CreateChild("Window");
        // The anchors run from 0.45 to 1.0 of the height at full width, so on a canvas 1000 units
        // high the window takes the upper 550.
        ui::Place(window, ui::RectSpec{{0.0f, 0.45f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}});
        ui::AddImage(window, "DevConsoleBackground", platform::Color{0.0f, 0.0f, 0.0f, 0.8f});
        platform::SceneObject& lines = window.CreateChild("Lines");
        // The area is 60 shorter than the window and raised by 20, which leaves 50 free below and
        // 10 above. The input line takes 6 to 34 of the lower gap, so the two do not overlap.
        ui::Place(lines, ui::RectSpec{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 20.0f}, {-24.0f, -60.0f}});
        ui::Text& linesText = ui::AddText(lines, "", 18, ui::TextAnchor::LowerLeft, ui::Raycast::Ignore);
        // With rich text off, angle brackets in a logged line appear as typed instead of being
        // read as markup.
        linesText.SetRichText(false);
        platform::SceneObject& input = window.CreateChild("InputLine");
        ui::Place(input, ui::RectSpec{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 6.0f}, {-24.0f, 28.0f}});
        ui::Text& inputText = ui::AddText(input, "> _", 20, ui::TextAnchor::MiddleLeft, ui::Raycast::Ignore);
        inputText.SetRichText(false);
        auto& view = root.AddComponent<platform::ConsoleView>();
        view._window = &window;
        view._linesText = &linesText;
        view._inputText = &inputText;
        // Only the child is hidden. The root that carries the view stays active and can bring the
        // window back.
        window.SetActive(false);
    });
    templates.Register(DevConsoleController::ActivateButtonTemplate, [](platform::SceneObject& root) {
        root.AddComponent<ui::RectTransform>();
        // One above the console's 95, so the button stays visible over the open window.
        root.AddComponent<ui::Canvas>().SetSortingOrder(96);
        platform::SceneObject& button = root.CreateChild("ActivateButton");
        ui::Place(button, ui::RectSpec::At({0.0f, 0.0f}, {20, 20}, {70, 70}));
        ui::AddImage(button, "DevConsoleButton", platform::Color{0.15f, 0.15f, 0.15f, 0.7f});
        platform::SceneObject& label = button.CreateChild("Label");
        ui::Place(label, ui::RectSpec::Fill());
        // The label ignores raycasts so that a press on the glyphs reaches the button beneath.
        ui::AddText(label, ">_", 28, ui::TextAnchor::MiddleCenter, ui::Raycast::Ignore);
        button.AddComponent<ui::Button>();
    });
}

}  // namespace Ostrivale::Game::Other

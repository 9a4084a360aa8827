#pragma once
// The developer console's front, placed by designers: the console window and its activate
// button, made once from their two templates and kept across scene loads. The first front
// that starts serves the whole run; later ones stay inert.
#include "platform/scene/component.h"
#include "platform/signals/connection.h"

namespace platform {
class Console;
class ConsoleView;
class Templates;
}  // namespace platform

class DevConsoleController final : public platform::Component {
public:
    static constexpr const char* ConsoleTemplate = "DevConsole";
    static constexpr const char* ActivateButtonTemplate = "DevConsoleActivateButton";

    void Inject(platform::Console& console) { _module = &console; }
    void Start() override;

    platform::ConsoleView* Console() const { return _console.Get(); }
    platform::SceneObject* ActivateButton() const { return _activateButtonCont.Get(); }

private:
    void initialize(platform::Console& console);
    void activateConsole();
    void onOpened();
    void logAllCommands();

    platform::Weak<platform::ConsoleView> _console;
    platform::Weak<platform::SceneObject> _activateButtonCont;
    platform::Console* _module = nullptr;     // the engine's module, alive for the run
    platform::Console* _registry = nullptr;   // the module, once this front serves it
    bool _firstOpen = true;
    platform::Connections _connections;
};

namespace Ostrivale::Game::Other {

// The console window and its activate button.
void RegisterDevConsoleTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game::Other

#pragma once
// The console on screen: a window with the latest lines and an input line, shown while the
// console is open. While it shows, typed text goes to the input line, Enter runs it,
// Backspace takes the last character back and Escape closes the console.
#include "platform/scene/component.h"
#include "platform/signals/connection.h"

#include <string>

namespace platform {
class Console;
class Input;
namespace ui {
class Text;
}

class ConsoleView final : public Component {
public:
    static constexpr int VisibleLines = 18;

    // Set by the template: the window (shown while open), the lines and the input line.
    Weak<SceneObject> _window;
    Weak<ui::Text> _linesText;
    Weak<ui::Text> _inputText;

    void Awake() override;
    void Update(float dt) override;

    Console* GetConsole() const { return _console; }
    const std::string& InputLine() const { return _input; }
    // Runs the input line as Enter would.
    void Submit();

private:
    void refresh();

    Console* _console = nullptr;   // the engine's module: it outlives every scene object
    const Input* _inputModule = nullptr;   // likewise, once there is one
    std::string _input;
    bool _dirty = true;
    Connections _connections;
};

}  // namespace platform

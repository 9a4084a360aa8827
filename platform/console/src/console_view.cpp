/*
 * Joins the engine's console to the window's text objects. Console events and typing only mark the
 * view dirty, and Update redraws at most once a frame, after handling the keys. Without a console,
 * Update, Submit and refresh do no work.
 */
#include "platform/console/console_view.h"

#include "platform/console/console.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"

namespace platform {

void ConsoleView::Awake() {
    _console = GetEngine().Module<Console>();
    if (!_console) {
        Log::Error("ERROR#con3noconsole; the engine has no console to show");
        return;
    }
    _connections += _console->OnLine.Subscribe([this](const std::string&) { _dirty = true; });
    _connections += _console->Cleared.Subscribe([this] { _dirty = true; });
    refresh();
}

void ConsoleView::Update(float) {
    if (!_console) return;
    const bool open = _console->IsOpen();
    if (SceneObject* window = _window.Get(); window && window->ActiveSelf() != open) window->SetActive(open);
    // While closed, _dirty stays set, so lines logged meanwhile appear on the first update after
    // opening.
    if (!open) return;
    // Looked up once found: a module lives as long as its engine.
    if (!_inputModule) _inputModule = GetEngine().Module<Input>();
    if (const Input* input = _inputModule) {
        // The key that opens the console types nothing into it.
        for (char c : input->TypedText()) {
            if (c == '`' || c == '~') continue;
            _input += c;
            _dirty = true;
        }
        // Handled after the typed text, so it can take back a character typed in the same frame.
        if (input->GetKeyDown(Key::Backspace) && !_input.empty()) {
            _input.pop_back();
            _dirty = true;
        }
        if (input->GetKeyDown(Key::Enter)) Submit();
        if (input->GetKeyDown(Key::Escape)) _console->Close();
    }
    if (_dirty) refresh();
}

void ConsoleView::Submit() {
    if (!_console) return;
    // Emptied before the command runs, so code that reads InputLine() from inside it sees an empty
    // line.
    const std::string line = std::exchange(_input, std::string{});
    _dirty = true;
    // A blank line is dropped from the input without being echoed or run.
    if (line.find_first_not_of(" \t") == std::string::npos) return;
    // Echoed first, so the command's own output follows it.
    _console->Log("> " + line);
    _console->Run(line);
}

void ConsoleView::refresh() {
    _dirty = false;
    if (!_console) return;
    if (ui::Text* lines = _linesText.Get()) {
        const auto& all = _console->Lines();
        std::string text;
        const size_t first = all.size() > VisibleLines ? all.size() - VisibleLines : 0;
        for (size_t i = first; i < all.size(); ++i) text += (i > first ? "\n" : "") + all[i];
        lines->SetText(std::move(text));
    }
    if (ui::Text* input = _inputText.Get()) input->SetText("> " + _input + "_");
}

}  // namespace platform

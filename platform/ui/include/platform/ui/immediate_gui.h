#pragma once
// Immediate-mode text over everything (developer readouts): each frame, every subscribed
// pass lays down labels anew (text, screen rectangle, style, tint). The renderer draws the
// frame's list after the retained interface; tests read it. Add the module before the
// renderer so the list is made before it is drawn.
//
//   _pass = gui.Subscribe([this](ImmediateGui& gui) { gui.Label(rect, "60 FPS", style); });
#include "platform/runtime/engine_module.h"
#include "platform/signals/event.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
class Component;
}

namespace platform::ui {

struct GuiStyle {
    TextAnchor alignment = TextAnchor::UpperLeft;
    int fontSize = 14;
    Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
};

struct GuiLabel {
    Rect rect;          // screen pixels, top-left origin
    std::string text;
    GuiStyle style;
    Color tint;         // the tint at the time it was laid down, multiplied into the text colour
    Color FinalColor() const { return {style.textColor.r * tint.r, style.textColor.g * tint.g, style.textColor.b * tint.b,
                                       style.textColor.a * tint.a}; }
};

class ImmediateGui final : public EngineModule {
public:
    explicit ImmediateGui(Engine& engine) : _engine(engine) {}

    // A pass run once a frame while the connection lives, in subscription order.
    [[nodiscard]] Connection Subscribe(std::function<void(ImmediateGui&)> pass) { return _passes.Subscribe(std::move(pass)); }

    // --- inside a pass
    void SetColor(Color tint) { _tint = tint; }
    Color GetColor() const { return _tint; }
    void Label(Rect rect, std::string text, const GuiStyle& style = {}) { _labels.push_back({rect, std::move(text), style, _tint}); }
    // The interface's screen size (the window's, or the headless default).
    Vector2 ScreenSize() const;

    // The labels of the last frame, in the order they were laid down.
    const std::vector<GuiLabel>& Labels() const { return _labels; }

    // Runs the passes: the list starts empty with an opaque white tint.
    void OnRender() override;

private:
    Engine& _engine;
    Event<ImmediateGui&> _passes;
    std::vector<GuiLabel> _labels;
    Color _tint{};
};

}  // namespace platform::ui

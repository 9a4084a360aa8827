#pragma once
// Developer readouts that designers place on scene objects: two frame-rate counters and a
// button that reloads the current scene. They draw through the engine's immediate-mode
// text; no game code creates them.
#include "game/services/gui_readout.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/signals/connection.h"
#include "platform/ui/immediate_gui.h"

#include <string>

namespace platform::ui {
class Button;
}

// Smoothed and one-second average frame rates and the time scale, in outlined green text.
class FPSDisplay final : public Wexmoorly::Utils::GuiReadout {
public:
    platform::ui::TextAnchor _anchor = platform::ui::TextAnchor::UpperRight;

    void Awake() override;
    void Update(float dt) override;

    // The readout as drawn; a frame time of 0 reads as 0 frames per second.
    std::string Text() const;
    float AverageFps() const { return _avgFps; }

private:
    platform::Routine averageEverySecond();
    void onGui(platform::ui::ImmediateGui& gui) override;

    float _deltaTime = 0.0f;
    float _sumDeltaTime = 0.0f;
    int _countDeltaTime = 0;
    float _avgFps = 0.0f;
};

// Frames counted over periods of 1 / updateRate seconds, in a plain label at the top left.
class FPS_GUI final : public Wexmoorly::Utils::GuiReadout {
public:
    int updateRate = 4;   // readings a second; 0 or less gives none

    void Update(float dt) override;

    float Fps() const { return fps; }
    // The reading as shown: a whole number with group separators.
    static std::string FormatN0(float value);

private:
    void onGui(platform::ui::ImmediateGui& gui) override;

    int frameCount = 0;
    float deltaTime = 0.0f;
    float fps = 0.0f;
};

// Makes the stock button on its own object reload the active scene.
class DU_ReloadSceneButton final : public platform::Component {
public:
    void Awake() override;

private:
    platform::Weak<platform::ui::Button> _button;
    platform::Connection _click;
};

namespace Wexmoorly::Utils {

// Draws the text with a two-pixel black ring around it, then the text itself in white tint.
void DrawOutlined(platform::ui::ImmediateGui& gui, const platform::ui::Rect& rect, const std::string& text,
                  const platform::ui::GuiStyle& style, int strength = 2);

}  // namespace Wexmoorly::Utils

/*
 * Draws frame-rate readouts and outlined text through the immediate GUI, and reloads the active
 * scene on a button click. FPSDisplay smooths the frame time in Update, while the routine started
 * by its Awake turns the collected times into an average each second; drawing only reads the
 * results. FPS_GUI counts whole frames over a period set by its rate instead.
 */
#include "game/services/diagnostics.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "wexmoorly/utils/text_format.h"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr platform::Color Green{0.0f, 1.0f, 0.0f, 1.0f};

platform::ui::Rect wholeScreen(const platform::ui::ImmediateGui& gui) { return {{0.0f, 0.0f}, gui.ScreenSize()}; }

// A fiftieth of the screen height, rounded down: 1080 gives 21.
int fontSizeFor(const platform::ui::ImmediateGui& gui) { return static_cast<int>(gui.ScreenSize().y) / 50; }

}  // namespace

namespace Wexmoorly::Utils {

// The outline is the same text in black at each offset on the edge of a square reaching `strength`
// pixels out, with the unshifted text drawn last on top. A strength of 1 costs nine labels: eight
// black and one final.
void DrawOutlined(platform::ui::ImmediateGui& gui, const platform::ui::Rect& rect, const std::string& text,
                  const platform::ui::GuiStyle& style, int strength) {
    const int k = strength;
    const auto at = [&](int dx, int dy) {
        gui.Label({rect.min + platform::Vector2{static_cast<float>(dx), static_cast<float>(dy)}, rect.size}, text, style);
    };
    gui.SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    for (int j = -k; j <= k; ++j) {
        at(-k, j);
        at(k, j);
    }
    // Starts and ends one step inside the corners, which the first loop has already drawn.
    for (int i = -k + 1; i <= k - 1; ++i) {
        at(i, -k);
        at(i, k);
    }
    gui.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    at(0, 0);
}

}  // namespace Wexmoorly::Utils

void FPSDisplay::Awake() {
    // The base makes the GUI subscription; without this call onGui would not run.
    GuiReadout::Awake();
    StartRoutine("averageEverySecond", averageEverySecond());
}

platform::Routine FPSDisplay::averageEverySecond() {
    for (;;) {
        co_await platform::WaitSeconds(1.0);
        // A second without frames keeps the last average.
        if (_countDeltaTime > 0 && _sumDeltaTime > 0.0f) _avgFps = 1.0f / (_sumDeltaTime / _countDeltaTime);
        _sumDeltaTime = 0.0f;
        _countDeltaTime = 0;
    }
}

void FPSDisplay::Update(float dt) {
    // Moves a tenth of the way to the newest frame time: from 0.020, a frame of 0.010 gives 0.019.
    _deltaTime += (dt - _deltaTime) * 0.1f;
    _sumDeltaTime += _deltaTime;
    _countDeltaTime += 1;
}

std::string FPSDisplay::Text() const {
    const float fps = _deltaTime > 0.0f ? 1.0f / _deltaTime : 0.0f;
    return fmt::format("{:.0f} FPS\n{:.0f} AVG\n{:.2f} SCALE", fps, _avgFps, GetEngine().GetTime().timeScale);
}

void FPSDisplay::onGui(platform::ui::ImmediateGui& gui) {
    const platform::ui::GuiStyle style{_anchor, fontSizeFor(gui), Green};
    Wexmoorly::Utils::DrawOutlined(gui, wholeScreen(gui), Text(), style);
}

void FPS_GUI::Update(float dt) {
    if (updateRate <= 0) return;   // no period to count over
    frameCount += 1;
    deltaTime += dt;
    const float period = 1.0f / static_cast<float>(updateRate);
    // At a rate of 2 the period is 0.5 s: 26 frames adding up to 0.52 s give 50, and 0.02 s is
    // carried over.
    if (deltaTime > period) {
        // Each later period starts with the carried remainder but counts only its own frames.
        fps = static_cast<float>(frameCount) / deltaTime;
        frameCount = 0;
        deltaTime -= period;
    }
}

// In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
std::string FPS_GUI::FormatN0(float value) {
    // Halves to even first: the format alone would round them away from zero.
    return Wexmoorly::Utils::TextFormat::Number(std::nearbyint(static_cast<double>(value)), "n0");
}

void FPS_GUI::onGui(platform::ui::ImmediateGui& gui) {
    gui.Label({{10.0f, 10.0f}, {100.0f, 20.0f}}, FormatN0(fps));
}

void DU_ReloadSceneButton::Awake() {
    if (_button) return;
    _button = GetComponent<platform::ui::Button>();
    // The scene name is read at the click, so the scene active at that moment is the one reloaded.
    if (auto* button = _button.Get())
        _click = button->OnClick.Subscribe([this] { GetEngine().LoadScene(GetEngine().ActiveSceneName()); });
}

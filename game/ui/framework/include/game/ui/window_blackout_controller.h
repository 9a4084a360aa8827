#pragma once
// Dims everything behind the windows: fades in when a window is shown and out when the
// last one has closed, 0.3 s from wherever the previous fade got to.
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/ui/canvas_group.h"

namespace Ostrivale::Game::UI {

class WindowManager;

class WindowBlackoutController final : public platform::Component {
public:
    static constexpr float FadeSeconds = 0.3f;

    // Designer data: the dimming group.
    platform::Weak<platform::ui::CanvasGroup> _blackout;

    void Awake() override;

private:
    void activateBlackout();
    void deactivateBlackout();
    void restartFade(bool fadeIn);
    platform::Routine doUpdateBlackout(bool fadeIn);

    WindowManager* _windowManager = nullptr;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::UI

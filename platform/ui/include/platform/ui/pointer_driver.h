#pragma once
// Drives the pointer dispatcher the way a finger or the mouse would, for tests and the
// autoplay player: by screen point or by element (its centre on screen, through the
// canvas camera for world-space canvases). Reports are queued; they are delivered at the
// frame's input point, or at once with Deliver() where no frame runs.
//
//   PointerDriver touch(ui);
//   touch.Tap(closeButton);                     // down, up and click on the next frame
//   touch.Press(button); touch.MoveTo({5, 5}); touch.Release();   // dragged off: no click
#include "platform/ui/ui_module.h"

#include <optional>

namespace platform::ui {

class PointerDriver {
public:
    explicit PointerDriver(UiModule& ui, int pointerId = 0) : _ui(ui), _pointerId(pointerId) {}

    // The element's centre on screen; nullopt when it is not on a canvas or (world space)
    // its canvas has no camera. An error log names the element then.
    std::optional<Vector2> ScreenPointOf(const SceneObject& element) const;

    bool Tap(const SceneObject& element);
    void Tap(Vector2 point);
    bool Press(const SceneObject& element);
    void Press(Vector2 point);
    void MoveTo(Vector2 point);
    bool MoveTo(const SceneObject& element);
    // Releases where the pointer is now, or at `point`.
    void Release();
    void Release(Vector2 point);
    // Press on the element, move to `away`, release there.
    bool DragOff(const SceneObject& element, Vector2 away);

    // Delivers the queued reports now (tests that run no frame).
    void Deliver();

    Vector2 Position() const { return _position; }

private:
    UiModule& _ui;
    int _pointerId;
    Vector2 _position{0.0f};
};

}  // namespace platform::ui

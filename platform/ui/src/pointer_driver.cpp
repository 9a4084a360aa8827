/*
 * Simulates one pointer by queueing down, move and up events at screen points or at the centres of
 * elements. Queued events wait until Deliver, or another call to the module's OnPollInput,
 * processes them. The last point used is remembered, so a Release without arguments ends the
 * gesture where it stands. The element overloads resolve the point when called; if there is none
 * they queue nothing and return false.
 */
#include "platform/ui/pointer_driver.h"

#include "platform/runtime/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace platform::ui {

// Locates the element afresh, so the point reflects the layout at this moment. A missing canvas,
// or a world-space canvas without a camera, is logged and gives nullopt.
std::optional<Vector2> PointerDriver::ScreenPointOf(const SceneObject& element) const {
    const Vector2 screen = _ui.ScreenSize();
    const auto located = layout::Locate(element, screen);
    if (!located) {
        Log::Error("ERROR#UI: {} is on no canvas, so it has no screen point", element.Name());
        return std::nullopt;
    }
    const Canvas& canvas = *located->canvas;
    const Rect canvasRect = located->placement.CanvasRect();
    if (!canvas.IsWorldSpace()) return layout::CanvasToScreen(canvas, canvasRect, screen).Center();
    const Camera* camera = canvas.WorldCamera();
    if (!camera) {
        Log::Error("ERROR#UI: the world-space canvas of {} has no camera, so it has no screen point", element.Name());
        return std::nullopt;
    }
    const auto corners = layout::CanvasToWorld(canvas, canvasRect, screen);
    // The midpoint is taken in world space and then projected. Under perspective this differs from
    // the middle of the projected bounds, and it stays on the element's own centre.
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Vector3 s = camera->WorldToScreenPoint(centre, screen);
    return Vector2{s.x, s.y};
}

bool PointerDriver::Tap(const SceneObject& element) {
    const auto p = ScreenPointOf(element);
    if (p) Tap(*p);
    return p.has_value();
}

void PointerDriver::Tap(Vector2 point) {
    Press(point);
    Release(point);
}

bool PointerDriver::Press(const SceneObject& element) {
    const auto p = ScreenPointOf(element);
    if (p) Press(*p);
    return p.has_value();
}

void PointerDriver::Press(Vector2 point) {
    _position = point;
    _ui.Events().QueuePointerDown(point, _pointerId);
}

void PointerDriver::MoveTo(Vector2 point) {
    _position = point;
    _ui.Events().QueuePointerMove(point, _pointerId);
}

bool PointerDriver::MoveTo(const SceneObject& element) {
    const auto p = ScreenPointOf(element);
    if (p) MoveTo(*p);
    return p.has_value();
}

void PointerDriver::Release() { Release(_position); }

void PointerDriver::Release(Vector2 point) {
    _position = point;
    _ui.Events().QueuePointerUp(point, _pointerId);
}

bool PointerDriver::DragOff(const SceneObject& element, Vector2 away) {
    // If the press finds no point, the move and release are skipped as well, so no unmatched up
    // event is queued.
    if (!Press(element)) return false;
    MoveTo(away);
    Release(away);
    return true;
}

void PointerDriver::Deliver() { _ui.OnPollInput(); }

}  // namespace platform::ui

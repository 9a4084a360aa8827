#pragma once
// The pointer-event dispatcher. Devices, tests and the autoplay player queue pointer
// reports at screen points; Process() delivers them all at one point of the frame (the
// UI module calls it right after input is polled).
//
// Per pointer: a down delivers enter/exit as the pointer arrives, then down to the
// nearest element from the hit upwards that handles it (or, if none, the nearest click
// handler, which then counts as pressed); a drag handler is offered the press as a
// potential drag. Moves deliver enter/exit and, past the drag threshold, begin drag and
// drag. An up delivers up to the pressed element, then click when the release is over
// the element that took the press, otherwise drop where a drag ends; then end drag.
// Touch pointers leave (exit) when lifted; the mouse stays and hovers.
//
// Selection and navigation reports (select, deselect, update selected, move, submit,
// cancel) go to the selected element.
#include "platform/ui/event_data.h"

#include <functional>
#include <map>
#include <vector>

namespace platform::ui {

class EventSystem {
public:
    static constexpr int MousePointerId = -1;
    using Raycaster = std::function<RaycastResult(Vector2 screenPoint)>;

    explicit EventSystem(Raycaster raycaster);

    // --- queued reports, delivered by Process()
    void QueuePointerDown(Vector2 screenPoint, int pointerId = MousePointerId);
    void QueuePointerMove(Vector2 screenPoint, int pointerId = MousePointerId);
    void QueuePointerUp(Vector2 screenPoint, int pointerId = MousePointerId);
    void QueueScroll(Vector2 screenPoint, Vector2 scrollDelta);
    void QueueMove(Vector2 moveVector);
    void QueueSubmit();
    void QueueCancel();
    bool HasQueuedReports() const { return !_queue.empty(); }

    // Delivers the queued reports in order, then update-selected to the selection.
    // `unscaledTime` dates clicks (double clicks count within 0.3 s).
    void Process(double unscaledTime);

    // --- selection
    SceneObject* CurrentSelected() const { return _selected.Get(); }
    // Deselect to the old selection, select to the new one.
    void SetSelected(SceneObject* object);

    // Pixels a pressed pointer travels before a drag begins.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels < 0.0f ? 0.0f : pixels; }

    // The pointer's data (nullptr before its first report).
    const PointerEventData* Pointer(int pointerId) const;
    // The element a pointer is over.
    SceneObject* HoveredBy(int pointerId) const;

private:
    enum class Kind { Down, Move, Up, Scroll, Navigate, Submit, Cancel };
    struct Report {
        Kind kind;
        int pointerId = MousePointerId;
        Vector2 position{0.0f};
        Vector2 vector{0.0f};
    };

    PointerEventData& pointer(int id);
    void deliver(const Report& report, double now);
    void pointerDown(PointerEventData& data, Vector2 position, double now);
    void pointerMove(PointerEventData& data, Vector2 position);
    void pointerUp(PointerEventData& data, Vector2 position);
    void scroll(Vector2 position, Vector2 delta);
    void navigate(Vector2 moveVector);
    void updatePosition(PointerEventData& data, Vector2 position);
    void enterAndExit(PointerEventData& data, SceneObject* newEnter);
    void deselectIfChanged(SceneObject* pressedOver);

    Raycaster _raycaster;
    std::vector<Report> _queue;
    std::map<int, PointerEventData> _pointers;
    Weak<SceneObject> _selected;
    float _dragThreshold = 10.0f;
};

}  // namespace platform::ui

/*
 * Turns queued pointer, scroll and navigation reports into calls on the handlers of scene objects.
 * The Queue methods only record; Process delivers the reports in order, then gives the selected
 * object its update. Each pointer id keeps one PointerEventData across reports, which is how a
 * down, its moves and its up are tied into a click, a drag or a drop. Handlers can destroy or
 * reparent objects at any point, so targets are held as Weak and read again after each round of
 * calls.
 */
#include "platform/ui/event_system.h"

#include "platform/ui/event_handlers.h"
#include "platform/ui/execute_events.h"

#include <algorithm>

namespace platform::ui {

namespace {
// Measured from one down to the next, not from up to down.
constexpr double DoubleClickSeconds = 0.3;

// Starts with the object itself and ends at its root; null gives an empty chain. enterAndExit
// relies on this deepest-first order to find the nearest shared ancestor.
std::vector<SceneObject*> chainUp(SceneObject* o) {
    std::vector<SceneObject*> out;
    for (; o; o = o->Parent()) out.push_back(o);
    return out;
}

// The longer axis wins and a tie goes to the vertical one: (-3, 2) is Left, (1, 1) is Up.
MoveDirection directionOf(Vector2 v) {
    if (v.x == 0.0f && v.y == 0.0f) return MoveDirection::None;
    if (std::abs(v.x) > std::abs(v.y)) return v.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    return v.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}
}  // namespace

EventSystem::EventSystem(Raycaster raycaster) : _raycaster(std::move(raycaster)) {}

void EventSystem::QueuePointerDown(Vector2 p, int id) { _queue.push_back(Report{Kind::Down, id, p, {}}); }
void EventSystem::QueuePointerMove(Vector2 p, int id) { _queue.push_back(Report{Kind::Move, id, p, {}}); }
void EventSystem::QueuePointerUp(Vector2 p, int id) { _queue.push_back(Report{Kind::Up, id, p, {}}); }
void EventSystem::QueueScroll(Vector2 p, Vector2 delta) { _queue.push_back(Report{Kind::Scroll, MousePointerId, p, delta}); }
void EventSystem::QueueMove(Vector2 v) { _queue.push_back(Report{Kind::Navigate, MousePointerId, {}, v}); }
void EventSystem::QueueSubmit() { _queue.push_back(Report{Kind::Submit}); }
void EventSystem::QueueCancel() { _queue.push_back(Report{Kind::Cancel}); }

// Null until a report for this id has been delivered; a queued one does not count.
const PointerEventData* EventSystem::Pointer(int id) const {
    auto it = _pointers.find(id);
    return it == _pointers.end() ? nullptr : &it->second;
}

SceneObject* EventSystem::HoveredBy(int id) const {
    const PointerEventData* data = Pointer(id);
    return data ? data->pointerEnter.Get() : nullptr;
}

// Creates the state on the id's first report and returns the same entry afterwards, so click
// counts and the last press outlive a release.
PointerEventData& EventSystem::pointer(int id) { return _pointers.try_emplace(id, id).first->second; }

void EventSystem::Process(double now) {
    // Handlers may queue further reports (a test driver inside a click): those wait for
    // the next call, so one call delivers a bounded amount of work.
    std::vector<Report> reports;
    reports.swap(_queue);
    for (const Report& r : reports) deliver(r, now);

    // Read after the reports, so a selection they changed gets the update. This runs on every
    // call, even with an empty queue.
    if (SceneObject* selected = _selected.Get()) {
        BaseEventData data;
        data.selectedObject = _selected;
        Execute<IUpdateSelectedHandler>(selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
}

void EventSystem::deliver(const Report& r, double now) {
    switch (r.kind) {
        case Kind::Down: pointerDown(pointer(r.pointerId), r.position, now); break;
        case Kind::Move: pointerMove(pointer(r.pointerId), r.position); break;
        case Kind::Up: pointerUp(pointer(r.pointerId), r.position); break;
        case Kind::Scroll: scroll(r.position, r.vector); break;
        case Kind::Navigate: navigate(r.vector); break;
        case Kind::Submit:
        case Kind::Cancel: {
            BaseEventData data;
            data.selectedObject = _selected;
            if (r.kind == Kind::Submit)
                Execute<ISubmitHandler>(_selected.Get(), [&](ISubmitHandler& h) { h.OnSubmit(data); });
            else
                Execute<ICancelHandler>(_selected.Get(), [&](ICancelHandler& h) { h.OnCancel(data); });
            break;
        }
    }
}

// Every pointer report passes through here first, so handlers see a fresh raycast and a delta
// counted from this pointer's previous report.
void EventSystem::updatePosition(PointerEventData& data, Vector2 position) {
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = Vector2{0.0f};
    data.Reset();
    data.selectedObject = _selected;
    data.pointerCurrentRaycast = _raycaster(position);
}

void EventSystem::pointerDown(PointerEventData& data, Vector2 position, double now) {
    if (data.pressed) pointerUp(data, data.position);   // a down without its up: end the old press first
    updatePosition(data, position);
    // The jump from the last known position is not movement: a finger lifted at (100, 100) and put
    // down at (400, 300) would otherwise report a delta of (300, 200).
    data.delta = Vector2{0.0f};
    SceneObject* over = data.pointerCurrentRaycast.Object();
    // The exit, enter, deselect and down handlers below may destroy the element, so each later
    // step asks this again instead of using the raw pointer.
    Weak<SceneObject> overAlive(over);

    data.pressed = true;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    enterAndExit(data, over);
    deselectIfChanged(overAlive.Get());

    SceneObject* pressed = ExecuteHierarchy<IPointerDownHandler>(overAlive.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a down handler, the element that would take the click still counts as pressed.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(overAlive.Get());

    // Downs on the same element at 1.00 s and 1.25 s give a count of 2; a third at 1.60 s comes
    // 0.35 s after the second and starts again at 1. A press on nothing also counts as 1.
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < DoubleClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = Weak<SceneObject>(pressed);
    data.rawPointerPress = overAlive;
    // Found separately from the pressed element, so the two may differ; pointerMove settles which
    // one keeps the pointer.
    data.pointerDrag = Weak<SceneObject>(GetEventHandler<IDragHandler>(overAlive.Get()));
    if (SceneObject* drag = data.pointerDrag.Get())
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::pointerMove(PointerEventData& data, Vector2 position) {
    updatePosition(data, position);
    // Enter and exit follow the pointer, pressed or not.
    enterAndExit(data, data.pointerCurrentRaycast.Object());
    if (!data.pressed) return;

    SceneObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        const Vector2 travelled = data.position - data.pressPosition;
        // Compares squared lengths, measured straight from the press point. With a threshold of
        // 10, a travel of (6, 8) gives 100 >= 100 and starts the drag.
        const bool pastThreshold = !data.useDragThreshold || glm::dot(travelled, travelled) >= _dragThreshold * _dragThreshold;
        if (!pastThreshold) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the begin handler, which therefore still sees dragging as false.
        data.dragging = true;
        // A drag taken by another element (a scroll list under a button) ends the press.
        if (SceneObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress.Reset();
            data.rawPointerPress.Reset();
        }
    }
    // Looked up again because the handlers above may have removed the element. The report that
    // starts a drag also delivers its first OnDrag.
    if (SceneObject* stillDragged = data.pointerDrag.Get())
        Execute<IDragHandler>(stillDragged, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::pointerUp(PointerEventData& data, Vector2 position) {
    updatePosition(data, position);
    SceneObject* over = data.pointerCurrentRaycast.Object();
    Weak<SceneObject> overAlive(over);

    if (SceneObject* pressed = data.pointerPress.Get())
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });

    // The up handler may have closed what was pressed: look again before the click.
    SceneObject* clickTarget = GetEventHandler<IPointerClickHandler>(overAlive.Get());
    SceneObject* pressed = data.pointerPress.Get();
    // A click needs the release over the element that was pressed. When that element is also the
    // drag target it stays eligible, so a release over it clicks even after a drag, and the drop
    // is not sent.
    if (pressed && pressed == clickTarget && data.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    else if (data.dragging && data.pointerDrag.Get())
        ExecuteHierarchy<IDropHandler>(overAlive.Get(), [&](IDropHandler& h) { h.OnDrop(data); });

    // Comes after the drop, and before the flags are cleared, so the end handler still sees
    // dragging as true.
    if (data.dragging)
        if (SceneObject* drag = data.pointerDrag.Get()) Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });

    data.pressed = false;
    data.eligibleForClick = false;
    data.dragging = false;
    // Must be copied before the reset below, since the next down compares against it to count
    // clicks. A press ended by another element's drag leaves it empty.
    data.lastPress = data.pointerPress;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();

    // A lifted finger leaves the screen; the mouse stays where it is.
    enterAndExit(data, data.pointerId == MousePointerId ? overAlive.Get() : nullptr);
}

void EventSystem::scroll(Vector2 position, Vector2 delta) {
    // Shares the mouse pointer's state, so its next move measures delta from here. Hover is left
    // as it was.
    PointerEventData& data = pointer(MousePointerId);
    updatePosition(data, position);
    data.scrollDelta = delta;
    ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.Object(), [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::navigate(Vector2 moveVector) {
    AxisEventData data;
    data.selectedObject = _selected;
    data.moveVector = moveVector;
    data.moveDir = directionOf(moveVector);
    Execute<IMoveHandler>(_selected.Get(), [&](IMoveHandler& h) { h.OnMove(data); });
}

// Moving from HUD/A/Icon to HUD/B exits Icon, then A, and enters B; HUD is shared and hears
// nothing. With no shared ancestor, both whole chains are reported.
void EventSystem::enterAndExit(PointerEventData& data, SceneObject* newEnter) {
    SceneObject* oldEnter = data.pointerEnter.Get();
    if (oldEnter == newEnter) return;
    const std::vector<SceneObject*> oldChain = chainUp(oldEnter);
    const std::vector<SceneObject*> newChain = chainUp(newEnter);
    // The deepest element both chains share keeps the pointer: it gets neither report.
    SceneObject* common = nullptr;
    for (SceneObject* o : oldChain)
        if (std::find(newChain.begin(), newChain.end(), o) != newChain.end()) {
            common = o;
            break;
        }

    // Both lists are complete before any handler runs, so changes to the tree made by handlers
    // cannot alter who is told.
    std::vector<Weak<SceneObject>> leaving;
    for (SceneObject* o : oldChain) {
        if (o == common) break;
        leaving.emplace_back(o);
    }
    std::vector<Weak<SceneObject>> entering;
    for (SceneObject* o : newChain) {
        if (o == common) break;
        entering.emplace_back(o);
    }

    for (const auto& weak : leaving) {
        if (SceneObject* o = weak.Get()) Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        // Drops entries whose object is gone along with the one just left.
        std::erase_if(data.hovered, [&](const Weak<SceneObject>& h) { return h == weak || !h; });
    }
    // Exit handlers still see the old element here, enter handlers the new one.
    data.pointerEnter = Weak<SceneObject>(newEnter);
    for (const auto& weak : entering) {
        if (SceneObject* o = weak.Get()) {
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
            data.hovered.push_back(weak);
        }
    }
}

// Only clears the selection, and leaves selecting the pressed element to others. A press that
// resolves to the selected object keeps it; a press on empty space clears it.
void EventSystem::deselectIfChanged(SceneObject* pressedOver) {
    SceneObject* selectable = GetEventHandler<ISelectHandler>(pressedOver);
    if (selectable != _selected.Get()) SetSelected(nullptr);
}

void EventSystem::SetSelected(SceneObject* object) {
    // Selecting the current object again sends no reports.
    if (object == _selected.Get()) return;
    BaseEventData data;
    if (SceneObject* old = _selected.Get()) {
        data.selectedObject = _selected;
        Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    }
    // Changed between the two reports: OnDeselect runs with the old selection in place, OnSelect
    // with the new one.
    _selected = Weak<SceneObject>(object);
    if (object) {
        data.Reset();
        data.selectedObject = _selected;
        Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    }
}

}  // namespace platform::ui

#pragma once
// The data handed to interface event handlers.
#include "platform/math/types.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/weak.h"

#include <vector>

namespace platform::ui {

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    // A handler may mark a report as dealt with; the dispatcher reads nothing from it,
    // handlers further on may.
    bool Used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }
    SceneObject* SelectedObject() const { return selectedObject.Get(); }

    Weak<SceneObject> selectedObject;

private:
    bool _used = false;
};

// What a pointer hit: the element, where on screen, and for world-space canvases where
// in the world and how far along the camera ray.
struct RaycastResult {
    Weak<SceneObject> object;
    Vector2 screenPosition{0.0f};
    Vector3 worldPosition{0.0f};
    float distance = 0.0f;
    bool worldSpace = false;

    SceneObject* Object() const { return object.Get(); }
    bool IsValid() const { return object.Get() != nullptr; }
};

class PointerEventData : public BaseEventData {
public:
    explicit PointerEventData(int id = -1) : pointerId(id) {}

    int pointerId;
    Vector2 position{0.0f};        // screen pixels, top-left origin
    Vector2 delta{0.0f};           // since the previous report of this pointer
    Vector2 pressPosition{0.0f};
    Vector2 scrollDelta{0.0f};
    int clickCount = 0;
    double clickTime = 0.0;        // unscaled seconds of the last click
    bool pressed = false;          // between the pointer's down and up
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;

    Weak<SceneObject> pointerEnter;      // the element the pointer is over
    Weak<SceneObject> pointerPress;      // the element that took the press
    Weak<SceneObject> rawPointerPress;   // what the press hit, handler or not
    Weak<SceneObject> lastPress;
    Weak<SceneObject> pointerDrag;       // the element being dragged
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Weak<SceneObject>> hovered;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
public:
    Vector2 moveVector{0.0f};
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace platform::ui

#pragma once
// Where elements are: computed from the canvas, the rect components and the layout
// groups alone, so a headless run knows the screen rectangle of everything.
//
// A placement maps an element's own units (relative to its pivot) into canvas units:
// canvas point = origin + scale * local point. Screen-space canvas units have their
// origin at the screen's bottom-left; world-space canvas units are the canvas object's
// local space.
#include "platform/camera/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/element_parts.h"
#include "platform/ui/rect.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace platform::ui {

class Canvas;

struct Placement {
    Vector2 origin{0.0f};
    Vector2 scale{1.0f};
    Rect local;   // relative to the pivot, in the element's own units

    Vector2 ToCanvas(Vector2 localPoint) const { return origin + scale * localPoint; }
    Rect CanvasRect() const { return Rect::FromCorners(ToCanvas(local.min), ToCanvas(local.Max())); }
};

struct LocatedElement {
    const Canvas* canvas = nullptr;   // the root canvas the element is drawn on
    Placement placement;
};

namespace layout {

// The default screen of headless runs.
inline constexpr Vector2 DefaultScreenSize{1280.0f, 720.0f};

Placement CanvasRootPlacement(const Canvas& canvas, Vector2 screenSize);
struct ChildPlacement {
    SceneObject* object;
    Placement placement;
    ElementParts parts;
};
// Placements of all children of `parent`, in sibling order. A child without a rect
// component takes its parent's placement. With `activeOnly` the inactive children are left
// out; the others are placed as they would be among all.
std::vector<ChildPlacement> ChildPlacements(const SceneObject& parent, const ElementParts& parentParts,
                                            const Placement& parentPlacement, bool activeOnly = false);
// Walks up to the element's root canvas and down again; nullopt when it has none.
std::optional<LocatedElement> Locate(const SceneObject& element, Vector2 screenSize);
// The root canvas an object is drawn on, if any.
const Canvas* RootCanvasOf(const SceneObject& element);

// Screen-space canvases: canvas units to pixels, top-left origin, y down.
Rect CanvasToScreen(const Canvas& canvas, const Rect& canvasRect, Vector2 screenSize);
// The same with the canvas's scale factor already known.
Rect CanvasToScreen(const Rect& canvasRect, float scaleFactor, Vector2 screenSize);
Vector2 ScreenToCanvas(const Canvas& canvas, Vector2 screenPoint, Vector2 screenSize);
// Corners in world space (world-space canvases) or in pixels with y up (screen-space):
// bottom-left, top-left, top-right, bottom-right.
std::array<Vector3, 4> CanvasToWorld(const Canvas& canvas, const Rect& canvasRect, Vector2 screenSize);
// The screen bounds of world corners seen through a camera.
Rect ProjectedBounds(const Camera& camera, const std::array<Vector3, 4>& worldCorners, Vector2 screenSize);

}  // namespace layout
}  // namespace platform::ui

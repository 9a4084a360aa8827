/*
 * Stores anchors, pivot and size delta, while the anchored position and scale live in the object's
 * Transform. Setters change only this raw state; queries for actual rectangles go through
 * layout::Locate, which works from the root canvas down. Results therefore follow the current
 * hierarchy and screen size, and off a canvas they are missing or fall back to the size delta.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_module.h"

namespace platform::ui {

void RectTransform::CloneInto(SceneObject& target) const {
    auto& copy = target.AddComponent<RectTransform>();
    copy._anchorMin = _anchorMin;
    copy._anchorMax = _anchorMax;
    copy._pivot = _pivot;
    copy._sizeDelta = _sizeDelta;
}

Vector2 RectTransform::screenSize() const { return _ui ? _ui->ScreenSize() : layout::DefaultScreenSize; }

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3 p = GetTransform().LocalPosition();
    return Vector2{p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Transform& t = GetTransform();
    // The depth is written back unchanged, since an anchored position covers only x and y.
    t.SetLocalPosition(Vector3{p.x, p.y, t.LocalPosition().z});
}

Vector2 RectTransform::LocalScale() const {
    const Vector3 s = GetTransform().LocalScale();
    return Vector2{s.x, s.y};
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Keep the upper-right edge where it is.
    const Vector2 max = OffsetMax();
    // The opposite edge was read before size and position are overwritten. On one axis, with that
    // edge at 50, offset 10 and pivot 0.5, the size delta is 40 and the position 10 + 20 = 30.
    _sizeDelta = max - offset;
    SetAnchoredPosition(offset + _sizeDelta * _pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 min = OffsetMin();
    _sizeDelta = offset - min;
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::StretchToParent() {
    SetAnchors(Vector2{0.0f}, Vector2{1.0f});
    // With anchors on the parent's corners, a zero delta and zero position make the free rectangle
    // equal to the parent's, whatever the pivot.
    _sizeDelta = Vector2{0.0f};
    SetAnchoredPosition(Vector2{0.0f});
}

Rect RectTransform::LocalRect() const {
    if (auto located = layout::Locate(Object(), screenSize())) return located->placement.local;
    // Without a canvas there is no parent size to resolve anchors against, so only the size delta
    // counts.
    return Rect{-_sizeDelta * _pivot, _sizeDelta};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    float parentSize = 0.0f;
    if (const SceneObject* parent = Object().Parent())
        if (auto located = layout::Locate(*parent, screenSize())) parentSize = located->placement.local.size[i];
    // The part already spanned by the anchors is taken off: in a parent of 200 with anchors 0.25
    // and 0.75, a size of 150 needs a delta of 50. With no located parent the delta is the full
    // size.
    _sizeDelta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
}

std::optional<Rect> RectTransform::ScreenRect() const {
    const Vector2 screen = screenSize();
    auto located = layout::Locate(Object(), screen);
    if (!located) return std::nullopt;
    const Canvas& canvas = *located->canvas;
    const Rect canvasRect = located->placement.CanvasRect();
    if (!canvas.IsWorldSpace()) return layout::CanvasToScreen(canvas, canvasRect, screen);
    const Camera* camera = canvas.WorldCamera();
    if (!camera) return std::nullopt;
    // A tilted canvas projects to a general quadrilateral, so this is the box enclosing it.
    return layout::ProjectedBounds(*camera, layout::CanvasToWorld(canvas, canvasRect, screen), screen);
}

std::optional<std::array<Vector3, 4>> RectTransform::WorldCorners() const {
    const Vector2 screen = screenSize();
    auto located = layout::Locate(Object(), screen);
    if (!located) return std::nullopt;
    return layout::CanvasToWorld(*located->canvas, located->placement.CanvasRect(), screen);
}

}  // namespace platform::ui

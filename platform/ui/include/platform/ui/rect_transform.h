#pragma once
// The rectangle of an interface element, placed relative to its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (0,0 its bottom-left, 1,1 its
// top-right). The element's pivot sits at the anchor point (the anchors' pivot-weighted
// middle when they are apart) moved by the anchored position; its size is the anchors'
// span plus the size delta. Canvas units have y pointing up.
//
// The anchored position is the object's transform local position (x, y), and the local
// scale (x, y) scales the element about its pivot, so code that nudges or scales a
// transform moves the element too. Rotation is not used by the layout. On the root of a
// world-space canvas the anchored position is therefore just its local position (x, y):
// size such a canvas with SetSizeDelta, and place it with its transform.
#include "platform/math/types.h"
#include "platform/ui/element_parts.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_module.h"  // its Inject resolves the module by type

#include <array>
#include <optional>

namespace platform::ui {

class UiModule;

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public ElementPart {
public:
    void AddTo(ElementParts& parts) const override {
        if (!parts.rect) parts.rect = this;
    }

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetPivot(Vector2 v) { _pivot = v; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    Vector2 LocalScale() const;

    // Edges relative to the anchor corners: offset min = lower-left edge from anchor min,
    // offset max = upper-right edge from anchor max.
    Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return AnchoredPosition() + _sizeDelta * (Vector2{1.0f} - _pivot); }
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Anchors on the parent's corners and no offsets: the element fills its parent.
    void StretchToParent();

    // --- Computed by the layout (needs the screen size; the UI module's when there is one)
    // The rectangle relative to the pivot, in the element's own units.
    Rect LocalRect() const;
    // Sets the size delta so that the element's size on `axis` becomes `size`.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Screen-space canvases: the rectangle on screen in pixels, top-left origin, y down.
    // World-space canvases: the bounds of the projected corners through the canvas camera
    // (nullopt without a camera). nullopt too when the element is under no canvas.
    std::optional<Rect> ScreenRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right. For a
    // screen-space canvas these are pixels with y up and z = 0.
    std::optional<std::array<Vector3, 4>> WorldCorners() const;

    // The interface module whose screen size the layout measures against.
    void Inject(UiModule& ui) { _ui = &ui; }
    void CloneInto(SceneObject& target) const override;

private:
    // The injected module's screen size; the default one before injection.
    Vector2 screenSize() const;

    UiModule* _ui = nullptr;
    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta{100.0f};
};

}  // namespace platform::ui

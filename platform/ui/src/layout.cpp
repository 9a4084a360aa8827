/*
 * Turns anchors, pivots and layout groups into placements, and converts between canvas, screen and
 * world coordinates. Placement runs from the top down: the root canvas gives the first Placement,
 * and each level of children is derived from its parent's. Nothing is cached here, so Locate works
 * out the chain again on each call. Canvas units have y pointing up, while screen points have y
 * pointing down.
 */
#include "platform/ui/layout.h"

#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui::layout {

namespace {

// The child's size and pivot position in its parent's units, from its own anchors.
Rect freeRect(const RectTransform& rt, const Rect& parent) {
    const Vector2 aMin = parent.min + rt.AnchorMin() * parent.size;
    const Vector2 aMax = parent.min + rt.AnchorMax() * parent.size;
    // Anchors give a base size and SizeDelta is added to it. With a parent from -50 to 50, anchors
    // 0 and 1, a delta of -20 and a centred pivot at position 0, the size is 80 and the rectangle
    // starts at -40.
    const Vector2 size = (aMax - aMin) + rt.SizeDelta();
    const Vector2 pivotAt = aMin + (aMax - aMin) * rt.Pivot() + rt.AnchoredPosition();
    return Rect{pivotAt - size * rt.Pivot(), size};
}

// The resulting local rectangle has its zero point at the element's pivot, and origin is that
// pivot in canvas units. Children are then laid out against this local rectangle, and scales
// multiply down the tree.
Placement placeIn(const Placement& parent, const RectTransform& rt, const Rect& rectInParent) {
    Placement p;
    const Vector2 pivotAt = rectInParent.min + rectInParent.size * rt.Pivot();
    p.origin = parent.ToCanvas(pivotAt);
    p.scale = parent.scale * rt.LocalScale();
    p.local = Rect{-rectInParent.size * rt.Pivot(), rectInParent.size};
    return p;
}

}  // namespace

// The walk goes on to the top of the hierarchy and the last canvas found wins, so a nested canvas
// is never returned while another sits above it.
const Canvas* RootCanvasOf(const SceneObject& element) {
    const Canvas* root = nullptr;
    for (const SceneObject* o = &element; o; o = o->Parent())
        if (const Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

Placement CanvasRootPlacement(const Canvas& canvas, Vector2 screenSize) {
    Placement p;
    if (canvas.IsWorldSpace()) {
        const RectTransform* rt = canvas.GetComponent<RectTransform>();
        const Vector2 size = rt ? rt->SizeDelta() : Vector2{0.0f};
        const Vector2 pivot = rt ? rt->Pivot() : Vector2{0.5f};
        p.local = Rect{-size * pivot, size};
        return p;
    }
    const float factor = canvas.ScaleFactor(screenSize);
    const Vector2 size = screenSize / factor;
    // The root's zero point is the middle of the screen: at 1920 x 1080 with factor 2 the canvas
    // is 960 x 540, its origin (480, 270).
    p.origin = size * 0.5f;
    p.local = Rect{-size * 0.5f, size};
    return p;
}

std::vector<ChildPlacement> ChildPlacements(const SceneObject& parent, const ElementParts& parentParts,
                                            const Placement& parentPlacement, bool activeOnly) {
    std::vector<ChildPlacement> out;
    out.reserve(parent.ChildCount());
    // An inactive child takes no slot of a layout group, so leaving it out moves no other.
    for (const auto& child : parent.Children())
        if (!activeOnly || child->ActiveSelf()) out.push_back(ChildPlacement{child.get(), parentPlacement, PartsOf(*child)});

    const LayoutGroup* group = parentParts.layout;
    std::vector<Rect> slots;
    if (group) {
        // Sizes are gathered with the same test, rectangle present and object active, that hands
        // out slots below. The two must stay in step, or children would take each other's slots or
        // read past the end.
        std::vector<Vector2> sizes;
        for (const ChildPlacement& c : out)
            if (c.parts.rect && c.object->ActiveSelf()) sizes.push_back(freeRect(*c.parts.rect, parentPlacement.local).size);
        slots = group->Arrange(parentPlacement.local, sizes);
    }

    size_t slot = 0;
    for (ChildPlacement& c : out) {
        const RectTransform* rt = c.parts.rect;
        // A child without a RectTransform keeps its parent's placement, set when it was added to
        // the list.
        if (!rt) continue;
        const bool inGroup = group && c.object->ActiveSelf();
        // An inactive child is placed by its own anchors even under a group, and uses up no slot.
        const Rect r = inGroup ? slots[slot++] : freeRect(*rt, parentPlacement.local);
        c.placement = placeIn(parentPlacement, *rt, r);
    }
    return out;
}

std::optional<LocatedElement> Locate(const SceneObject& element, Vector2 screenSize) {
    const Canvas* root = RootCanvasOf(element);
    if (!root) return std::nullopt;
    std::vector<const SceneObject*> chain;   // the element up to the root canvas's object
    for (const SceneObject* o = &element; o; o = o->Parent()) {
        chain.push_back(o);
        if (o == &root->Object()) break;
    }

    Placement placement = CanvasRootPlacement(*root, screenSize);
    // The chain runs from the element to the root, so this goes backwards from the child of the
    // root. Whole sibling lists are placed because a group's slot depends on the siblings. For the
    // root itself the loop does not run.
    for (size_t i = chain.size() - 1; i-- > 0;) {
        for (const ChildPlacement& c : ChildPlacements(*chain[i + 1], PartsOf(*chain[i + 1]), placement))
            if (c.object == chain[i]) {
                placement = c.placement;
                break;
            }
    }
    return LocatedElement{root, placement};
}

Rect CanvasToScreen(const Canvas& canvas, const Rect& canvasRect, Vector2 screenSize) {
    return CanvasToScreen(canvasRect, canvas.ScaleFactor(screenSize), screenSize);
}

Rect CanvasToScreen(const Rect& canvasRect, float f, Vector2 screenSize) {
    // The rectangle's top edge becomes its screen minimum: with height 1080, factor 2 and a canvas
    // top of 50, y is 980.
    return Rect{Vector2{canvasRect.min.x * f, screenSize.y - canvasRect.Max().y * f}, canvasRect.size * f};
}

Vector2 ScreenToCanvas(const Canvas& canvas, Vector2 screenPoint, Vector2 screenSize) {
    const float f = canvas.ScaleFactor(screenSize);
    return Vector2{screenPoint.x / f, (screenSize.y - screenPoint.y) / f};
}

std::array<Vector3, 4> CanvasToWorld(const Canvas& canvas, const Rect& r, Vector2 screenSize) {
    const Vector2 lo = r.min, hi = r.Max();
    // Corners go lower left, upper left, upper right, lower right, so entries 0 and 2 are diagonal
    // opposites, which PointerDriver relies on to find the centre.
    const std::array<Vector2, 4> corners{Vector2{lo.x, lo.y}, Vector2{lo.x, hi.y}, Vector2{hi.x, hi.y}, Vector2{hi.x, lo.y}};
    std::array<Vector3, 4> out{};
    if (!canvas.IsWorldSpace()) {
        const float f = canvas.ScaleFactor(screenSize);
        for (size_t i = 0; i < 4; ++i) out[i] = Vector3{corners[i] * f, 0.0f};
        return out;
    }
    const Matrix4 toWorld = canvas.GetTransform().LocalToWorld();
    for (size_t i = 0; i < 4; ++i) out[i] = Vector3(toWorld * Vector4(corners[i].x, corners[i].y, 0.0f, 1.0f));
    return out;
}

Rect ProjectedBounds(const Camera& camera, const std::array<Vector3, 4>& corners, Vector2 screenSize) {
    Vector2 lo{0.0f}, hi{0.0f};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector3 s = camera.WorldToScreenPoint(corners[i], screenSize);
        const Vector2 p{s.x, s.y};
        // The first corner seeds both bounds; otherwise the initial zero point would be drawn into
        // the result.
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    return Rect{lo, hi - lo};
}

}  // namespace platform::ui::layout

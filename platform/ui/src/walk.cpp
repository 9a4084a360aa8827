// The draw-order walk over every live canvas.
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_module.h"

namespace platform::ui {

namespace {

// What stays the same throughout one canvas. It refers to Walk's visitor and to the live canvas,
// so it must not outlive that call.
struct WalkState {
    const Canvas& canvas;
    Vector2 screenSize;
    float scaleFactor;
    const DrawVisitor& visit;
    bool hitsOnly;   // no world corners, and nothing prepared for inactive children
};

void visitElement(const WalkState& s, SceneObject& object, const ElementParts& parts, const Placement& placement, int depth,
                  float alpha, bool blocks) {
    // Ends the whole branch, so active children of an inactive element are not visited either.
    if (!object.ActiveSelf()) return;
    if (parts.group) {
        alpha *= parts.group->Alpha();
        blocks = blocks && parts.group->BlocksRaycasts();
    }
    DrawItem item;
    item.object = &object;
    item.canvas = &s.canvas;
    item.worldSpace = s.canvas.IsWorldSpace();
    item.depth = depth;
    item.canvasRect = placement.CanvasRect();
    if (item.worldSpace) {
        if (!s.hitsOnly) item.worldCorners = layout::CanvasToWorld(s.canvas, item.canvasRect, s.screenSize);
    } else {
        item.screenRect = layout::CanvasToScreen(item.canvasRect, s.scaleFactor, s.screenSize);
        const Rect& r = item.screenRect;
        // On a 720 high screen, a rect at y 100 and 50 high gets its top at 620 and its bottom at
        // 570.
        const float top = s.screenSize.y - r.min.y;   // back to y up for the corner list
        if (!s.hitsOnly)
            item.worldCorners = {Vector3{r.min.x, top - r.size.y, 0.0f}, Vector3{r.min.x, top, 0.0f},
                                 Vector3{r.Max().x, top, 0.0f}, Vector3{r.Max().x, top - r.size.y, 0.0f}};
    }
    item.groupAlpha = alpha;
    item.blocksRaycasts = blocks;
    item.graphic = parts.graphic;
    item.image = parts.image;
    item.text = parts.text;
    s.visit(item);
    for (const auto& child : layout::ChildPlacements(object, parts, placement, s.hitsOnly))
        visitElement(s, *child.object, child.parts, child.placement, depth + 1, alpha, blocks);
}

}  // namespace

// Each canvas starts afresh at depth 0, with full alpha and blocking raycasts, so nothing carries
// over from the one before.
void UiModule::Walk(const DrawVisitor& visit, bool hitsOnly) const {
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        const WalkState state{*canvas, _screenSize, canvas->ScaleFactor(_screenSize), visit, hitsOnly};
        SceneObject& root = canvas->Object();
        visitElement(state, root, PartsOf(root), layout::CanvasRootPlacement(*canvas, _screenSize), 0, 1.0f, true);
    }
}

}  // namespace platform::ui

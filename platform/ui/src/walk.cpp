// The draw-order walk over every live canvas.
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_module.h"

namespace platform::ui {

namespace {

struct WalkState {
    const Canvas& canvas;
    Vector2 screenSize;
    const DrawVisitor& visit;
};

void visitElement(const WalkState& s, SceneObject& object, const Placement& placement, int depth, float alpha, bool blocks) {
    if (!object.ActiveSelf()) return;
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        alpha *= group->Alpha();
        blocks = blocks && group->BlocksRaycasts();
    }
    DrawItem item;
    item.object = &object;
    item.canvas = &s.canvas;
    item.worldSpace = s.canvas.IsWorldSpace();
    item.depth = depth;
    item.canvasRect = placement.CanvasRect();
    if (!item.worldSpace) item.screenRect = layout::CanvasToScreen(s.canvas, item.canvasRect, s.screenSize);
    item.worldCorners = layout::CanvasToWorld(s.canvas, item.canvasRect, s.screenSize);
    item.groupAlpha = alpha;
    item.blocksRaycasts = blocks;
    if (const Graphic* g = object.GetComponent<Graphic>(); g && g->Enabled()) {
        item.graphic = g;
        item.image = dynamic_cast<const Image*>(g);
        item.text = dynamic_cast<const Text*>(g);
    }
    s.visit(item);
    for (const auto& [child, childPlacement] : layout::ChildPlacements(object, placement))
        visitElement(s, *child, childPlacement, depth + 1, alpha, blocks);
}

}  // namespace

void UiModule::Walk(const DrawVisitor& visit) const {
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        const WalkState state{*canvas, _screenSize, visit};
        visitElement(state, canvas->Object(), layout::CanvasRootPlacement(*canvas, _screenSize), 0, 1.0f, true);
    }
}

}  // namespace platform::ui

#pragma once
// One element as the renderer draws it: where (screen pixels for screen-space canvases,
// world corners for world-space ones), with what (its graphic), and how transparent
// (the canvas groups above it multiplied). Items come in draw order.
#include "platform/math/types.h"
#include "platform/ui/rect.h"

#include <array>
#include <functional>

namespace platform {
class SceneObject;
}

namespace platform::ui {

class Canvas;
class Graphic;
class Image;
class Text;

struct DrawItem {
    SceneObject* object = nullptr;
    const Canvas* canvas = nullptr;
    bool worldSpace = false;
    int depth = 0;                         // 0 for the canvas itself
    Rect canvasRect;                       // canvas units, y up
    Rect screenRect;                       // screen-space canvases: pixels, top-left origin
    std::array<Vector3, 4> worldCorners{}; // bottom-left, top-left, top-right, bottom-right
    float groupAlpha = 1.0f;               // product of the canvas groups above
    bool blocksRaycasts = true;            // no canvas group above turns pointers off
    const Graphic* graphic = nullptr;      // null: nothing to draw for this element
    const Image* image = nullptr;
    const Text* text = nullptr;

    // The graphic's colour with the group alpha multiplied into its alpha.
    Color FinalColor() const;
};

using DrawVisitor = std::function<void(const DrawItem&)>;

}  // namespace platform::ui

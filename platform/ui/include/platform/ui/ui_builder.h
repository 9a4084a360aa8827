#pragma once
// Short hands for building interface trees in code (templates, tests, samples).
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <string>

namespace platform::ui {

// Where an element sits in its parent: anchors, pivot, anchored position and size delta.
struct RectSpec {
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 position{0.0f};
    Vector2 size{100.0f};

    // Anchored at one point of the parent (0,0 bottom-left .. 1,1 top-right), pivot there too.
    static RectSpec At(Vector2 anchor, Vector2 position, Vector2 size) { return RectSpec{anchor, anchor, anchor, position, size}; }
    // Filling the parent, inset by `inset` on every side.
    static RectSpec Fill(float inset = 0.0f) {
        return RectSpec{Vector2{0.0f}, Vector2{1.0f}, Vector2{0.5f}, Vector2{0.0f}, Vector2{-2.0f * inset}};
    }
};

// A root object with a canvas and its rect.
SceneObject& CreateCanvas(Scene& scene, std::string name, RenderMode mode = RenderMode::ScreenSpace);
// A child with a rect placed by `place`.
SceneObject& CreateElement(SceneObject& parent, std::string name, const RectSpec& place = {});
RectTransform& Place(SceneObject& element, const RectSpec& place);
// Whether a graphic takes the pointer's presses, or lets them through to what lies under it
// (captions over buttons, fills, badges).
enum class Raycast { Target, Ignore };

Image& AddImage(SceneObject& element, std::string spriteId, Color color = {}, Raycast raycast = Raycast::Target);
// A bar or ring that shows `amount` (0..1) of itself along `method`.
Image& AddFilledImage(SceneObject& element, std::string spriteId, Color color, FillMethod method, float amount = 1.0f,
                      Raycast raycast = Raycast::Target);
Text& AddText(SceneObject& element, std::string text, int fontSize = 14, TextAnchor alignment = TextAnchor::MiddleCenter,
              Raycast raycast = Raycast::Target);

}  // namespace platform::ui

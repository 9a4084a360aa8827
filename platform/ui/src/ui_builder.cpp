/*
 * Helpers that build UI objects in code, adding the needed components and setting their properties
 * in one call. The returned references point to components or objects held by the scene hierarchy,
 * so callers can adjust them further but do not own them.
 */
#include "platform/ui/ui_builder.h"

namespace platform::ui {

SceneObject& CreateCanvas(Scene& scene, std::string name, RenderMode mode) {
    SceneObject& object = scene.CreateObject(std::move(name));
    // World-space placement reads its size and pivot from this RectTransform; without one, layout
    // gives the canvas a zero size.
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>().SetRenderMode(mode);
    return object;
}

RectTransform& Place(SceneObject& element, const RectSpec& place) {
    RectTransform* rt = element.GetComponent<RectTransform>();
    // An existing RectTransform is reused, so Place can also reposition an element that has
    // already been built.
    if (!rt) rt = &element.AddComponent<RectTransform>();
    rt->SetAnchors(place.anchorMin, place.anchorMax);
    rt->SetPivot(place.pivot);
    rt->SetSizeDelta(place.size);
    rt->SetAnchoredPosition(place.position);
    return *rt;
}

SceneObject& CreateElement(SceneObject& parent, std::string name, const RectSpec& place) {
    SceneObject& child = parent.CreateChild(std::move(name));
    Place(child, place);
    return child;
}

Image& AddImage(SceneObject& element, std::string spriteId, Color color, Raycast raycast) {
    Image& image = element.AddComponent<Image>();
    image.SetSprite(std::move(spriteId));
    image.SetColor(color);
    image.SetRaycastTarget(raycast == Raycast::Target);
    return image;
}

Image& AddFilledImage(SceneObject& element, std::string spriteId, Color color, FillMethod method, float amount,
                      Raycast raycast) {
    Image& image = AddImage(element, std::move(spriteId), color, raycast);
    // The amount has an effect on VisibleRect only for the Filled type; any other type returns the
    // full rectangle. The amount itself is clamped to 0 to 1 by its setter.
    image.SetType(ImageType::Filled);
    image.SetFillMethod(method);
    image.SetFillAmount(amount);
    return image;
}

Text& AddText(SceneObject& element, std::string text, int fontSize, TextAnchor alignment, Raycast raycast) {
    Text& label = element.AddComponent<Text>();
    label.SetText(std::move(text));
    // A size below 1 is logged and ignored, so the label is still created and keeps its initial
    // font size.
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(raycast == Raycast::Target);
    return label;
}

}  // namespace platform::ui

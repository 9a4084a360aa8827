#include "platform/ui/ui_builder.h"

namespace platform::ui {

SceneObject& CreateCanvas(Scene& scene, std::string name, RenderMode mode) {
    SceneObject& object = scene.CreateObject(std::move(name));
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>().SetRenderMode(mode);
    return object;
}

RectTransform& Place(SceneObject& element, const RectSpec& spec) {
    RectTransform* rt = element.GetComponent<RectTransform>();
    if (!rt) rt = &element.AddComponent<RectTransform>();
    rt->SetAnchors(spec.anchorMin, spec.anchorMax);
    rt->SetPivot(spec.pivot);
    rt->SetSizeDelta(spec.size);
    rt->SetAnchoredPosition(spec.position);
    return *rt;
}

SceneObject& CreateElement(SceneObject& parent, std::string name, const RectSpec& spec) {
    SceneObject& child = parent.CreateChild(std::move(name));
    Place(child, spec);
    return child;
}

Image& AddImage(SceneObject& element, std::string spriteId, Color color) {
    Image& image = element.AddComponent<Image>();
    image.SetSprite(std::move(spriteId));
    image.SetColor(color);
    return image;
}

Text& AddText(SceneObject& element, std::string text, int fontSize, TextAnchor alignment) {
    Text& label = element.AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    return label;
}

}  // namespace platform::ui

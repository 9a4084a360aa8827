#pragma once
// Something drawn for an element: a colour and whether pointers hit it. One graphic per
// element; only graphics take pointer events, which then travel up to the nearest
// element that handles them.
#include "platform/math/types.h"
#include "platform/ui/element_parts.h"

namespace platform::ui {

class Graphic : public ElementPart {
public:
    void AddTo(ElementParts& parts) const override {
        if (!parts.graphic && Enabled()) parts.graphic = this;
    }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

protected:
    void copyGraphicTo(Graphic& other) const {
        other._color = _color;
        other._raycastTarget = _raycastTarget;
    }

private:
    Color _color{};
    bool _raycastTarget = true;
};

}  // namespace platform::ui

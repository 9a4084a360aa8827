#pragma once
// Lays the active children of its element out in a row or a column, in sibling order.
// Children keep their own sizes (the cross size too, unless the group controls it); the
// group places them from its padding on, `spacing` apart, and aligns the block inside
// its padded area. A child's own anchors and anchored position are not used while it is
// in a group.
#include "platform/ui/element_parts.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <vector>

namespace platform::ui {

struct Padding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

class LayoutGroup : public ElementPart {
public:
    void AddTo(ElementParts& parts) const override {
        if (!parts.layout && Enabled()) parts.layout = this;
    }

    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }
    // On: every child takes the full padded size across the row or column.
    bool ControlsChildCrossSize() const { return _controlCrossSize; }
    void SetControlsChildCrossSize(bool control) { _controlCrossSize = control; }

    virtual Axis MainAxis() const = 0;

    // Child rectangles (min corner and size, in the parent's units with y up) for the given
    // child sizes, within the parent's local rectangle.
    std::vector<Rect> Arrange(const Rect& parent, const std::vector<Vector2>& childSizes) const;

private:
    Padding _padding;
    float _spacing = 0.0f;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _controlCrossSize = false;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    Axis MainAxis() const override { return Axis::Horizontal; }
};

// The first child at the top.
class VerticalLayoutGroup : public LayoutGroup {
public:
    Axis MainAxis() const override { return Axis::Vertical; }
};

}  // namespace platform::ui

/*
 * Places a run of child sizes along one axis inside the padded parent and aligns them on both
 * axes. It returns one rectangle per size, in the order given, which layout::ChildPlacements needs
 * to match slots to children. Rectangles are in the parent's units with y up, although columns are
 * filled from the top down.
 */
#include "platform/ui/layout_group.h"

namespace platform::ui {

namespace {
// Alignment as fractions: x from the left, y from the top.
Vector2 alignmentFractions(TextAnchor anchor) {
    // The anchor's value is read as a row-by-row 3 x 3 grid: 5 gives column 2 and row 1, so (1.0,
    // 0.5), right and middle.
    const int i = static_cast<int>(anchor);
    return Vector2{static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}
}  // namespace

std::vector<Rect> LayoutGroup::Arrange(const Rect& parent, const std::vector<Vector2>& childSizes) const {
    const Rect inner{parent.min + Vector2{_padding.left, _padding.bottom},
                     parent.size - Vector2{_padding.left + _padding.right, _padding.top + _padding.bottom}};
    const Vector2 align = alignmentFractions(_childAlignment);
    const bool horizontal = MainAxis() == Axis::Horizontal;
    const int main = horizontal ? 0 : 1;
    const int cross = 1 - main;

    float total = 0.0f;
    // Spacing goes between children only, so the first adds none. Two children of 20 with spacing
    // 10 total 50; centred in 100 they start at 25 and 55.
    for (size_t i = 0; i < childSizes.size(); ++i) total += childSizes[i][main] + (i > 0 ? _spacing : 0.0f);

    std::vector<Rect> out;
    out.reserve(childSizes.size());
    // Position along the main axis, measured from the left (row) or from the top (column).
    float along = (inner.size[main] - total) * (horizontal ? align.x : align.y);
    for (const Vector2& childSize : childSizes) {
        Vector2 size = childSize;
        // Only the cross size is replaced, so the total measured above still holds.
        if (_controlCrossSize) size[cross] = inner.size[cross];
        Rect r;
        r.size = size;
        if (horizontal) {
            r.min.x = inner.min.x + along;
            r.min.y = inner.Max().y - (inner.size.y - size.y) * align.y - size.y;
        } else {
            r.min.y = inner.Max().y - along - size.y;
            r.min.x = inner.min.x + (inner.size.x - size.x) * align.x;
        }
        out.push_back(r);
        along += size[main] + _spacing;
    }
    return out;
}

}  // namespace platform::ui

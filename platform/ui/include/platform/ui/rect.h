#pragma once
// An axis-aligned rectangle given by its minimum corner and its size.
#include "platform/math/types.h"

#include <algorithm>

namespace platform::ui {

struct Rect {
    Vector2 min{0.0f};
    Vector2 size{0.0f};

    Vector2 Max() const { return min + size; }
    Vector2 Center() const { return min + size * 0.5f; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    // Edges count as inside, so two touching elements both claim the shared edge and the
    // top-most one wins, as it does everywhere else.
    bool Contains(Vector2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }

    static Rect FromCorners(Vector2 a, Vector2 b) {
        const Vector2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
        const Vector2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
        return Rect{lo, hi - lo};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform::ui

#pragma once
// A half-line in world space: a start point and a unit direction.
#include "platform/math/types.h"

namespace platform {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform

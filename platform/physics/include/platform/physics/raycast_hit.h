#pragma once
// Results of ray casts and the switch that lets queries see trigger colliders.
#include "platform/math/types.h"

namespace platform {

class Collider;
class SceneObject;

enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    SceneObject* object = nullptr;   // the collider's object
};

}  // namespace platform

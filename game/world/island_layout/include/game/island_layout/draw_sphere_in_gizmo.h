#pragma once
// A level designer's marker: editors draw a sphere at the object. Nothing in play reads it.
#include "platform/math/types.h"
#include "platform/scene/component.h"

namespace Ostrivale::LevelCreator {

class DrawSphereInGizmo : public platform::Component {
public:
    float _radius = 0.5f;
    platform::Color _color{1.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Ostrivale::LevelCreator

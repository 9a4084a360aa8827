#pragma once
// The game scene's current camera: the hero's camera once the hero exists in that scene.
#include "platform/camera/camera.h"
#include "platform/scene/weak.h"

namespace Ostrivale::Game::Other {

class ICurrentCameraGetter {
public:
    virtual ~ICurrentCameraGetter() = default;
    // None until a camera was set.
    virtual platform::Camera* Current() const = 0;
};

class ICurrentCameraSetter {
public:
    virtual ~ICurrentCameraSetter() = default;
    virtual void SetCurrent(platform::Camera* camera) = 0;
};

// Lives with the game scene; readers and the one writer (the hero factory) see it only
// through the two interfaces. The camera is held weakly: once it is destroyed there is no
// current camera, never a dangling one.
class CameraController final : public ICurrentCameraGetter, public ICurrentCameraSetter {
public:
    platform::Camera* Current() const override { return _current.Get(); }
    void SetCurrent(platform::Camera* camera) override { _current = camera; }

private:
    platform::Weak<platform::Camera> _current;
};

}  // namespace Ostrivale::Game::Other

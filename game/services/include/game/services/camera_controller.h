#pragma once
// The game scene's current camera: the hero's camera once the hero exists in that scene.
namespace platform {
class Camera;
}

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
// through the two interfaces.
class CameraController final : public ICurrentCameraGetter, public ICurrentCameraSetter {
public:
    platform::Camera* Current() const override { return _current; }
    void SetCurrent(platform::Camera* camera) override { _current = camera; }

private:
    platform::Camera* _current = nullptr;
};

}  // namespace Ostrivale::Game::Other

#pragma once
// The tween module: makes tweens and drives them once a frame in the animate step.
//   engine.AddModule<Tweens>(engine.GetTime());
#include "platform/math/types.h"
#include "platform/motion/tween.h"
#include "platform/runtime/engine_module.h"
#include "platform/runtime/time.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Material;
class Transform;

enum class PathType {
    Linear,       // straight lines between the points
    CatmullRom,   // a smooth curve through every point
};

class Tweens final : public EngineModule {
public:
    explicit Tweens(const Time& time) : _time(time) {}
    ~Tweens() override;

    // A value read through `get` when the tween starts and written through `set` each frame.
    Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    Tween To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& end, float duration);
    Tween To(std::function<Color()> get, std::function<void(const Color&)> set, const Color& end, float duration);
    Tween To(std::function<Quaternion()> get, std::function<void(const Quaternion&)> set, const Quaternion& end,
             float duration);
    // A number from `from` to `to`, handed to `set` each frame.
    Tween Float(float from, float to, float duration, std::function<void(float)> set);

    // Transform tweens: the object is their target.
    Tween Move(Transform& transform, const Vector3& worldEnd, float duration);
    Tween MoveLocal(Transform& transform, const Vector3& localEnd, float duration);
    Tween Scale(Transform& transform, const Vector3& localEnd, float duration);
    // Local rotation to the given Euler angles, the shortest way round.
    Tween Rotate(Transform& transform, const Vector3& localEulerEnd, float duration);
    // Along the points (world space), at an even speed; `resolution` samples per segment
    // measure the curve's length.
    Tween Path(Transform& transform, std::vector<Vector3> points, float duration,
               PathType type = PathType::CatmullRom, int resolution = 10);

    // A material's colour or float property; the tween ends quietly with the material.
    Tween MaterialColor(const std::shared_ptr<Material>& material, std::string property, const Color& end, float duration);
    Tween MaterialFloat(const std::shared_ptr<Material>& material, std::string property, float end, float duration);

    Sequence NewSequence();
    // A call after a delay, as a tween (kill it to cancel). It calls back, so it needs an
    // owner: `DelayedCall(0.5f, cb).SetOwner(*this)`, or kept in an OwnedTween.
    Tween DelayedCall(float seconds, std::function<void()> callback);

    // Kills every tween whose target is `target`; returns how many.
    int Kill(const Trackable& target, bool complete = false);
    // Drops, without callbacks, every tween whose target or owner is `anchor` (an object
    // going back to its pool); returns how many.
    int Drop(const Trackable& anchor);
    void KillAll();
    // Tweens being driven (those inside sequences count with their sequence).
    int ActiveCount() const;

    void OnAnimate(float dt) override;

private:
    Tween add(std::shared_ptr<motion_detail::TweenState> state);
    template <typename T>
    Tween material(const std::shared_ptr<Material>& material, std::string property, const T& end, float duration);

    const Time& _time;
    std::vector<std::shared_ptr<motion_detail::TweenState>> _running;
    bool _walking = false;   // OnAnimate walks _running by index: nothing may leave it meanwhile
    size_t _clearedBelow = 0;   // a KillAll during the walk: these leave once it is over
};

}  // namespace platform

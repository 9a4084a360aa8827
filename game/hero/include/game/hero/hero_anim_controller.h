#pragma once
// Feeds the hero's animator: movement values from the character controller every frame,
// and the mode and digging values the tools set.
#include "game/hero/hero_state.h"
#include "platform/math/types.h"
#include "platform/motion/animator.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"

namespace Ostrivale::Game {

class HeroAnimController final : public platform::Component {
public:
    // Reads the frame's movement once the hero's own updates have set it.
    static constexpr int ExecutionOrder = 10;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

    void SetDiggingSpeed(float speed);
    void SetDiggingAnimMode(int modeIndex);
    void SetStateMode(HeroState heroState);

    platform::Animator* GetAnimator() const { return _animator.Get(); }

    // Editor data.
    bool useStrafeAnimations = false;
    float landVelocityThreshold = 5.0f;
    float smoothingFactor = 40.0f;

private:
    void onLand(const platform::Vector3& velocity);

    platform::Weak<platform::CharacterController> _controller;
    platform::Weak<platform::Animator> _animator;
    platform::Vector3 _oldMovementVelocity{0.0f};
    platform::Connections _controllerConnections;
};

// Pins the hands by inverse kinematics to the detector grip or to the carried artifact.
class HeroFixHandPos final : public platform::Component {
public:
    void Start() override;
    void SetAnchors(platform::SceneObject* detectorHandPos, platform::SceneObject* carryingHandPosRight,
                    platform::SceneObject* carryingHandPosLeft);
    void OnAnimatorIK(platform::Animator& animator);

private:
    platform::Weak<platform::SceneObject> _detectorHandPos;
    platform::Weak<platform::SceneObject> _carryingHandPosRight;
    platform::Weak<platform::SceneObject> _carryingHandPosLeft;
    platform::Connection _ikPass;
};

}  // namespace Ostrivale::Game

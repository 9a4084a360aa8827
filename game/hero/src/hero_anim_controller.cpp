/*
 * Drives the hero's animator from two sides: movement, read from the character controller every
 * frame, and the hero's mode, pushed in through the setters. Awake looks up both components, and
 * OnEnable and OnDisable bracket the landing subscription. HeroFixHandPos then reads the mode
 * flags back from the animator during its IK pass and pins the hands to anchors. The parameter
 * names are the link between the two classes, so renaming IsDetecting or IsCarrying has to be done
 * in both.
 */
#include "game/hero/hero_anim_controller.h"

#include "platform/scene/scene_object.h"

#include <algorithm>

namespace Ostrivale::Game {

// Has to run before OnEnable, which subscribes to nothing when the controller has not been found.
void HeroAnimController::Awake() {
    _controller = GetComponent<platform::CharacterController>();
    _animator = Object().GetComponentInChildren<platform::Animator>(true);
}

void HeroAnimController::OnEnable() {
    platform::CharacterController* controller = _controller.Get();
    if (!controller) return;
    _controllerConnections += controller->Landed.Subscribe([this](const platform::Vector3& v) { onLand(v); });
    // A jump changes nothing in the animation.
    _controllerConnections += controller->Jumped.Subscribe([](const platform::Vector3&) {});
}

// Dropping the connections here keeps a disable and re-enable from leaving two landing handlers
// behind.
void HeroAnimController::OnDisable() { _controllerConnections.Clear(); }

void HeroAnimController::onLand(const platform::Vector3& velocity) {
    platform::Animator* animator = _animator.Get();
    if (!animator) return;
    // The dot product is the speed along the hero's up axis, negative when falling. With a
    // threshold of 5, landing at -6 fires the trigger and a soft step down at -3 does not.
    if (glm::dot(velocity, GetTransform().Up()) <= -landVelocityThreshold) animator->SetTrigger("OnLand");
}

void HeroAnimController::Update(float dt) {
    platform::Animator* animator = _animator.Get();
    platform::CharacterController* controller = _controller.Get();
    if (!animator || !controller) return;
    const platform::Vector3 v = controller->Velocity();
    const platform::Vector3 up = GetTransform().Up();
    const platform::Vector3 vertical = up * glm::dot(v, up);
    const platform::Vector3 horizontal = v - vertical;
    // The cap at 1 keeps a long frame from overshooting the target. With a factor of 40 and dt of
    // 0.02, k is 0.8, so going from rest to 5 gives 4 on the first frame and 4.8 on the second.
    const float k = std::min(1.0f, smoothingFactor * dt);
    const platform::Vector3 smoothed = _oldMovementVelocity + (horizontal - _oldMovementVelocity) * k;
    _oldMovementVelocity = smoothed;
    const float verticalLength = glm::length(vertical);
    // Restores the sign that the length lost: falling at 3 gives 3 x -1 = -3. The zero case is
    // split off because dividing by a zero length would yield NaN.
    animator->SetFloat("VerticalSpeed", verticalLength > 0.0f ? verticalLength * glm::dot(vertical / verticalLength, up) : 0.0f);
    animator->SetFloat("HorizontalSpeed", glm::length(smoothed));
    if (useStrafeAnimations) {
        const platform::Transform& at = animator->GetTransform();
        // Turns the world velocity into the animator's own axes, so z is forward and x is sideways
        // for the model. The scale factor is 1 at a scale of 0.25 and 2 at 0.5.
        const platform::Vector3 local = glm::inverse(at.Rotation()) * smoothed * at.LossyScale().x / 0.25f;
        animator->SetFloat("ForwardSpeed", local.z);
        animator->SetFloat("StrafeSpeed", local.x);
    }
    animator->SetBool("IsGrounded", controller->IsGrounded());
    // Written in both modes; with strafing off, ForwardSpeed and StrafeSpeed simply keep their
    // last values.
    animator->SetBool("IsStrafing", useStrafeAnimations);
}

void HeroAnimController::SetDiggingSpeed(float speed) {
    if (platform::Animator* animator = _animator.Get()) animator->SetFloat("DiggingSpeed", speed);
}

void HeroAnimController::SetDiggingAnimMode(int modeIndex) {
    if (platform::Animator* animator = _animator.Get()) animator->SetInteger("DiggingAnimMode", modeIndex);
}

// At most one of the three flags is true afterwards; Nothing and Unknow clear them all.
void HeroAnimController::SetStateMode(HeroState heroState) {
    platform::Animator* animator = _animator.Get();
    if (!animator) return;
    animator->SetBool("IsDigging", heroState == HeroState::Digging);
    animator->SetBool("IsCarrying", heroState == HeroState::Carrying);
    animator->SetBool("IsDetecting", heroState == HeroState::Detector);
}

void HeroFixHandPos::SetAnchors(platform::SceneObject* detectorHandPos, platform::SceneObject* carryingHandPosRight,
                                platform::SceneObject* carryingHandPosLeft) {
    _detectorHandPos = detectorHandPos;
    _carryingHandPosRight = carryingHandPosRight;
    _carryingHandPosLeft = carryingHandPosLeft;
}

// Looks for the animator on this very object, not among its children; without one no IK handler is
// attached.
void HeroFixHandPos::Start() {
    if (platform::Animator* animator = GetComponent<platform::Animator>())
        _ikPass = animator->OnAnimatorIK.Subscribe([this](platform::Animator& a) { OnAnimatorIK(a); });
}

namespace {
// Full weights make the hand follow the anchor entirely in place of the animated pose. A missing
// anchor leaves that hand untouched.
void pin(platform::Animator& animator, platform::IKGoal goal, platform::SceneObject* anchor) {
    if (!anchor) return;
    animator.SetIKPositionWeight(goal, 1.0f);
    animator.SetIKRotationWeight(goal, 1.0f);
    animator.SetIKPosition(goal, anchor->GetTransform().Position());
    animator.SetIKRotation(goal, anchor->GetTransform().Rotation());
}
}  // namespace

// Detecting wins over carrying and pins the right hand only, while carrying pins both.
void HeroFixHandPos::OnAnimatorIK(platform::Animator& animator) {
    const bool detecting = animator.GetBool("IsDetecting");
    const bool carrying = animator.GetBool("IsCarrying");
    if (detecting) {
        pin(animator, platform::IKGoal::RightHand, _detectorHandPos.Get());
    } else if (carrying) {
        pin(animator, platform::IKGoal::RightHand, _carryingHandPosRight.Get());
        pin(animator, platform::IKGoal::LeftHand, _carryingHandPosLeft.Get());
    }
}

}  // namespace Ostrivale::Game

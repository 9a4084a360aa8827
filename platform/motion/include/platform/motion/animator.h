#pragma once
// An animator without clips: it keeps the parameters a controller would read, by name,
// and runs an inverse-kinematics pass once a frame whose goals it records. Game code
// drives it as it would drive a skinned character; what a pose would look like is left
// to whoever reads the parameters and goals (the renderer, a test).
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/signals/event.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace platform {

enum class IKGoal { LeftHand = 0, RightHand = 1, LeftFoot = 2, RightFoot = 3 };

class Animator final : public Component {
public:
    struct GoalState {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };

    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    void SetInteger(std::string_view name, int value) { _ints[std::string(name)] = value; }
    void SetBool(std::string_view name, bool value) { _bools[std::string(name)] = value; }
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { _triggers.erase(std::string(name)); }
    // Unset parameters read as zero / false.
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    // Set and not yet consumed; a controller would consume it on its next transition.
    bool IsTriggerSet(std::string_view name) const { return _triggers.count(std::string(name)) > 0; }
    // How often a trigger was set over the animator's life.
    int TriggerCount(std::string_view name) const;

    // Playback speed; a value that is not finite or negative is refused with an error log.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

    // Only inside the inverse-kinematics pass (OnAnimatorIK); each pass starts from no goals.
    void SetIKPosition(IKGoal goal, const Vector3& position) { at(goal).position = position; }
    void SetIKRotation(IKGoal goal, const Quaternion& rotation) { at(goal).rotation = rotation; }
    void SetIKPositionWeight(IKGoal goal, float weight) { at(goal).positionWeight = weight; }
    void SetIKRotationWeight(IKGoal goal, float weight) { at(goal).rotationWeight = weight; }
    // The goals the last pass set.
    const GoalState& Goal(IKGoal goal) const { return _goals[static_cast<size_t>(goal)]; }

    // The pass, once a frame after the updates; handlers set the goals.
    Event<Animator&> OnAnimatorIK;

    void LateUpdate(float dt) override;

private:
    GoalState& at(IKGoal goal) { return _goals[static_cast<size_t>(goal)]; }

    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, int, std::less<>> _ints;
    std::map<std::string, bool, std::less<>> _bools;
    std::set<std::string, std::less<>> _triggers;
    std::map<std::string, int, std::less<>> _triggerCounts;
    std::array<GoalState, 4> _goals{};
    float _speed = 1.0f;
};

}  // namespace platform

#pragma once
// Markers and editor attributes: they carry designer data and do nothing in play.
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

#include <string>

namespace Wexmoorly::Utils {

// Tools read it to leave the object's transform alone.
class ForbidTransform : public platform::Component {
public:
    bool _forbidden = true;
    bool IsForbbiden() const { return _forbidden; }
};

class OVEditorUpdater : public platform::Component {
public:
    float _field = 0.0f;
};

class PlayLoopAnimationOnStart : public platform::Component {};

}  // namespace Wexmoorly::Utils

// Marks text fields that editor tools fill with a value unique in the project.
struct UniqueIdentifierAttribute {};

// An integer slider range with a step, for editor tools.
struct RangeExAttribute {
    RangeExAttribute(int min, int max, int step) : min(min), max(max), step(step) {}
    int min, max, step;
};

class UniqueId : public platform::Component {
public:
    // Filled by editor tools (UniqueIdentifierAttribute).
    std::string _uniqueId;
    const std::string& Id() const { return _uniqueId; }
};

// Kept only while a level is edited: in play it takes itself off as soon as it wakes.
class FreezeObject : public platform::Component {
public:
    platform::Space space = platform::Space::Self;
    bool FreezePosition = false;
    bool FreezeRotation = false;
    platform::Space m_OldSpace = platform::Space::Self;
    bool m_OldFreezePosition = false;
    bool m_OldFreezeRotation = false;
    platform::Vector3 m_Position{0.0f};
    platform::Quaternion m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Awake() override;
};

#pragma once
// Press looks for an `OVCustomButton` on the same object. Both record the look they
// change when they start and put it back on every release, so a press dragged off the
// button still ends in the normal look and repeated presses never accumulate.
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/ui/image.h"

#include <map>
#include <vector>

namespace Wexmoorly::UI {

class OVCustomButton;

// Tints the listed images while the button is held.
class OVCustomButtonColorClickEffect : public platform::Component {
public:
    void SetObjectsToColor(std::vector<platform::ui::Image*> images);
    void SetPressColor(platform::Color color) { _pressColor = color; }

    void Start() override;

private:
    void press();
    void release();

    std::vector<platform::Weak<platform::ui::Image>> _objectsToColor;
    platform::Color _pressColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Weak<OVCustomButton> _customButton;
    std::map<const platform::ui::Image*, platform::Color> _startColors;
    platform::Connections _connections;
};

// Moves the listed objects by `shift` along `shiftVec` (in their parent's units) while
// the button is held.
class OVCustomButtonDownClickEffect : public platform::Component {
public:
    void SetObjectsToShift(std::vector<platform::SceneObject*> objects);
    void SetShift(float shift) { _shift = shift; }
    void SetShiftVec(platform::Vector2 direction) { _shiftVec = direction; }

    void Start() override;

private:
    void press();
    void release();

    std::vector<platform::Weak<platform::SceneObject>> _objectsToShift;
    float _shift = 1.0f;
    platform::Vector2 _shiftVec{0.0f, -1.0f};
    platform::Weak<OVCustomButton> _customButton;
    std::map<const platform::SceneObject*, platform::Vector3> _startPositions;
    platform::Connections _connections;
};

}  // namespace Wexmoorly::UI

#pragma once
// Press looks for an `OVCustomButton` on the same object. Each records the look it
// changes when it starts and puts it back on every release, so a press dragged off the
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

namespace detail {
// Finds the button when it starts, records the look, then follows the button's press
// and release (the events with pointer data, which ButtonActive also silences).
class ButtonPressEffect : public platform::Component {
public:
    void Start() final;

protected:
    virtual void record() = 0;
    virtual void press() = 0;
    virtual void release() = 0;

private:
    platform::Weak<OVCustomButton> _customButton;
    platform::Connections _connections;
};
}  // namespace detail

// Tints the listed images while the button is held.
class OVCustomButtonColorClickEffect : public detail::ButtonPressEffect {
public:
    void SetObjectsToColor(std::vector<platform::ui::Image*> images);
    void SetPressColor(platform::Color color) { _pressColor = color; }

private:
    void record() override;
    void press() override;
    void release() override;

    std::vector<platform::Weak<platform::ui::Image>> _objectsToColor;
    platform::Color _pressColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::map<const platform::ui::Image*, platform::Color> _startColors;
};

// Moves the listed objects by `shift` along `shiftVec` (in their parent's units) while
// the button is held.
class OVCustomButtonDownClickEffect : public detail::ButtonPressEffect {
public:
    void SetObjectsToShift(std::vector<platform::SceneObject*> objects);
    void SetShift(float shift) { _shift = shift; }
    void SetShiftVec(platform::Vector2 direction) { _shiftVec = direction; }

private:
    void record() override;
    void press() override;
    void release() override;

    std::vector<platform::Weak<platform::SceneObject>> _objectsToShift;
    float _shift = 1.0f;
    platform::Vector2 _shiftVec{0.0f, -1.0f};
    std::map<const platform::SceneObject*, platform::Vector3> _startPositions;
};

}  // namespace Wexmoorly::UI

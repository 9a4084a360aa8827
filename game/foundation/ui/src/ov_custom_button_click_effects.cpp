/*
 * Runs the press looks off the button's events. Start() finds the button, has the subclass record
 * the normal look, and only then subscribes, so press() and release() find the recorded values
 * ready. Both subclasses hold weak references and skip objects that have gone; their maps use
 * addresses purely as lookup keys. The lists must be filled before Start(), because recording
 * happens just once.
 */
#include "wexmoorly/ui/ov_custom_button_click_effects.h"

#include "platform/runtime/log.h"
#include "wexmoorly/ui/ov_custom_button.h"

namespace Wexmoorly::UI {

void detail::ButtonPressEffect::Start() {
    OVCustomButton* button = GetComponent<OVCustomButton>();
    // Without a button nothing is recorded or subscribed, so the effect stays idle.
    if (!button) {
        platform::Log::Error("ERROR#OVCustomButton: press effect on {} has no button beside it", Name());
        return;
    }
    _customButton = platform::Weak<OVCustomButton>(button);
    record();
    _connections += button->OnPointerDownEv.Subscribe([this](const platform::ui::PointerEventData&) { press(); });
    _connections += button->OnPointerUpEv.Subscribe([this](const platform::ui::PointerEventData&) { release(); });
}

void OVCustomButtonColorClickEffect::SetObjectsToColor(std::vector<platform::ui::Image*> images) {
    _objectsToColor.clear();
    for (auto* image : images) _objectsToColor.emplace_back(image);
}

void OVCustomButtonColorClickEffect::record() {
    for (const auto& weak : _objectsToColor)
        if (const platform::ui::Image* image = weak.Get()) _startColors[image] = image->GetColor();
}

void OVCustomButtonColorClickEffect::press() {
    for (const auto& weak : _objectsToColor)
        if (platform::ui::Image* image = weak.Get()) image->SetColor(_pressColor);
}

void OVCustomButtonColorClickEffect::release() {
    for (const auto& weak : _objectsToColor)
        if (platform::ui::Image* image = weak.Get())
            if (auto it = _startColors.find(image); it != _startColors.end()) image->SetColor(it->second);
}

void OVCustomButtonDownClickEffect::SetObjectsToShift(std::vector<platform::SceneObject*> objects) {
    _objectsToShift.clear();
    for (auto* object : objects) _objectsToShift.emplace_back(object);
}

void OVCustomButtonDownClickEffect::record() {
    for (const auto& weak : _objectsToShift)
        if (const platform::SceneObject* o = weak.Get()) _startPositions[o] = o->GetTransform().LocalPosition();
}

// The target is computed from the recorded position, not the current one: with the default shift
// of 1 along (0, -1), an object recorded at (10, 20, 0) goes to (10, 19, 0), and a second press
// leaves it there.
void OVCustomButtonDownClickEffect::press() {
    const platform::Vector2 offset = _shiftVec * _shift;
    for (const auto& weak : _objectsToShift)
        if (platform::SceneObject* o = weak.Get())
            if (auto it = _startPositions.find(o); it != _startPositions.end())
                o->GetTransform().SetLocalPosition(it->second + platform::Vector3{offset.x, offset.y, 0.0f});
}

// The whole position is written back, so a move other code makes while the button is held is lost.
void OVCustomButtonDownClickEffect::release() {
    for (const auto& weak : _objectsToShift)
        if (platform::SceneObject* o = weak.Get())
            if (auto it = _startPositions.find(o); it != _startPositions.end()) o->GetTransform().SetLocalPosition(it->second);
}

}  // namespace Wexmoorly::UI

#pragma once
// The stock button: a click on its element (or on a child without a handler of its own)
// raises OnClick. A button that is not interactable, or whose element is hidden, gets no
// clicks.
#include "platform/scene/component.h"
#include "platform/signals/event.h"
#include "platform/ui/event_handlers.h"

namespace platform::ui {

class Button : public Component, public IPointerClickHandler {
public:
    Event<> OnClick;
    bool Interactable = true;

    void OnPointerClick(PointerEventData& data) override {
        if (Interactable && IsActiveAndEnabled()) OnClick();
    }
};

}  // namespace platform::ui

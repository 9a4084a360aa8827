#pragma once
// The interface's button: turns the pointer reports on its element into plain events.
// Each report raises the event with the pointer data first, then the plain one. With
// `ButtonActive` off every report is dropped, press effects included.
#include "platform/scene/component.h"
#include "platform/signals/event.h"
#include "platform/ui/event_handlers.h"

namespace Wexmoorly::UI {

class OVCustomButton : public platform::Component,
                       public platform::ui::IPointerDownHandler,
                       public platform::ui::IPointerUpHandler,
                       public platform::ui::IPointerClickHandler {
public:
    platform::Event<> OnClick;
    platform::Event<> OnDown;
    platform::Event<> OnUp;
    platform::Event<const platform::ui::PointerEventData&> OnPointerClickEv;
    platform::Event<const platform::ui::PointerEventData&> OnPointerDownEv;
    platform::Event<const platform::ui::PointerEventData&> OnPointerUpEv;

    // Designer data; no game code changes it.
    bool ButtonActive = true;

    void OnPointerDown(platform::ui::PointerEventData& data) override;
    void OnPointerUp(platform::ui::PointerEventData& data) override;
    void OnPointerClick(platform::ui::PointerEventData& data) override;
};

}  // namespace Wexmoorly::UI

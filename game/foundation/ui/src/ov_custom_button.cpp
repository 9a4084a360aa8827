#include "wexmoorly/ui/ov_custom_button.h"

namespace Wexmoorly::UI {

// A handler may close its window and destroy the button with it; destruction waits for
// the end of the frame, so raising the second event after the first stays safe.
void OVCustomButton::OnPointerDown(platform::ui::PointerEventData& data) {
    if (!ButtonActive) return;
    OnPointerDownEv(data);
    OnDown();
}

void OVCustomButton::OnPointerUp(platform::ui::PointerEventData& data) {
    if (!ButtonActive) return;
    OnPointerUpEv(data);
    OnUp();
}

void OVCustomButton::OnPointerClick(platform::ui::PointerEventData& data) {
    if (!ButtonActive) return;
    OnPointerClickEv(data);
    OnClick();
}

}  // namespace Wexmoorly::UI

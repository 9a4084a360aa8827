#pragma once
// Re-publishes every report of the interface event system as a code event, with an
// optional info line per report ("OnPointerClick called."). It replaces all handlers of
// the event trigger it derives from: the designer-wired trigger entries never run.
#include "platform/signals/event.h"
#include "platform/ui/event_trigger.h"

class OVEventTrigger : public platform::ui::EventTrigger {
public:
    using PointerEventData = platform::ui::PointerEventData;
    using BaseEventData = platform::ui::BaseEventData;
    using AxisEventData = platform::ui::AxisEventData;

    platform::Event<const PointerEventData&> OnBeginDragEv;
    platform::Event<const BaseEventData&> OnCancelEv;
    platform::Event<const BaseEventData&> OnDeselectEv;
    platform::Event<const PointerEventData&> OnDragEv;
    platform::Event<const PointerEventData&> OnDropEv;
    platform::Event<const PointerEventData&> OnEndDragEv;
    platform::Event<const PointerEventData&> OnInitializePotentialDragEv;
    platform::Event<const AxisEventData&> OnMoveEv;
    platform::Event<const PointerEventData&> OnPointerClickEv;
    platform::Event<const PointerEventData&> OnPointerDownEv;
    platform::Event<const PointerEventData&> OnPointerEnterEv;
    platform::Event<const PointerEventData&> OnPointerExitEv;
    platform::Event<const PointerEventData&> OnPointerUpEv;
    platform::Event<const PointerEventData&> OnScrollEv;
    platform::Event<const BaseEventData&> OnSelectEv;
    platform::Event<const BaseEventData&> OnSubmitEv;
    platform::Event<const BaseEventData&> OnUpdateSelectedEv;

    bool UseLog = false;

    void OnBeginDrag(PointerEventData& data) override;
    void OnCancel(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnDrop(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnMove(AxisEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void OnUpdateSelected(BaseEventData& data) override;

private:
    template <typename Data>
    void report(const platform::Event<const Data&>& event, const Data& data, const char* handlerName) const;
};

namespace Wexmoorly::UI {
// The trigger lives in the global namespace; this lets library code name it with the rest.
using ::OVEventTrigger;
}  // namespace Wexmoorly::UI

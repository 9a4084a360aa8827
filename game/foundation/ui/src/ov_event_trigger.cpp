/*
 * Each handler is a single call that hands report() its own event, the incoming data and its name
 * as text; report() does the raising and the optional logging. No state is kept between reports,
 * and UseLog is the sole setting read.
 */
#include "wexmoorly/ui/ov_event_trigger.h"

#include "platform/runtime/log.h"

// Data is deduced from both the event and the argument, so pairing a pointer event with base event
// data does not compile. Two events of the same data type can still be swapped unnoticed, so event
// and name must be matched by hand.
template <typename Data>
void OVEventTrigger::report(const platform::Event<const Data&>& event, const Data& data, const char* handlerName) const {
    event(data);
    // The flag silences only the log line; the event is raised either way.
    if (UseLog) platform::Log::Info("{} called.", handlerName);
}

void OVEventTrigger::OnBeginDrag(PointerEventData& d) { report(OnBeginDragEv, d, "OnBeginDrag"); }
void OVEventTrigger::OnCancel(BaseEventData& d) { report(OnCancelEv, d, "OnCancel"); }
void OVEventTrigger::OnDeselect(BaseEventData& d) { report(OnDeselectEv, d, "OnDeselect"); }
void OVEventTrigger::OnDrag(PointerEventData& d) { report(OnDragEv, d, "OnDrag"); }
void OVEventTrigger::OnDrop(PointerEventData& d) { report(OnDropEv, d, "OnDrop"); }
void OVEventTrigger::OnEndDrag(PointerEventData& d) { report(OnEndDragEv, d, "OnEndDrag"); }
void OVEventTrigger::OnInitializePotentialDrag(PointerEventData& d) {
    report(OnInitializePotentialDragEv, d, "OnInitializePotentialDrag");
}
void OVEventTrigger::OnMove(AxisEventData& d) { report(OnMoveEv, d, "OnMove"); }
void OVEventTrigger::OnPointerClick(PointerEventData& d) { report(OnPointerClickEv, d, "OnPointerClick"); }
void OVEventTrigger::OnPointerDown(PointerEventData& d) { report(OnPointerDownEv, d, "OnPointerDown"); }
void OVEventTrigger::OnPointerEnter(PointerEventData& d) { report(OnPointerEnterEv, d, "OnPointerEnter"); }
void OVEventTrigger::OnPointerExit(PointerEventData& d) { report(OnPointerExitEv, d, "OnPointerExit"); }
void OVEventTrigger::OnPointerUp(PointerEventData& d) { report(OnPointerUpEv, d, "OnPointerUp"); }
void OVEventTrigger::OnScroll(PointerEventData& d) { report(OnScrollEv, d, "OnScroll"); }
void OVEventTrigger::OnSelect(BaseEventData& d) { report(OnSelectEv, d, "OnSelect"); }
void OVEventTrigger::OnSubmit(BaseEventData& d) { report(OnSubmitEv, d, "OnSubmit"); }
void OVEventTrigger::OnUpdateSelected(BaseEventData& d) { report(OnUpdateSelectedEv, d, "OnUpdateSelected"); }

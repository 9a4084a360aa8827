#pragma once
// Receives every report kind and runs the designer-wired entries for it. Derived
// components may replace the handlers; they then decide whether the entries run.
#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/listener_list.h"

#include <vector>

namespace platform::ui {

enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll, UpdateSelected,
    Select, Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    struct Entry {
        EventTriggerType eventId;
        ListenerList<const BaseEventData&> callback;
    };
    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData& d) override { run(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { run(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { run(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { run(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { run(EventTriggerType::PointerClick, d); }
    void OnInitializePotentialDrag(PointerEventData& d) override { run(EventTriggerType::InitializePotentialDrag, d); }
    void OnBeginDrag(PointerEventData& d) override { run(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { run(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { run(EventTriggerType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { run(EventTriggerType::Drop, d); }
    void OnScroll(PointerEventData& d) override { run(EventTriggerType::Scroll, d); }
    void OnUpdateSelected(BaseEventData& d) override { run(EventTriggerType::UpdateSelected, d); }
    void OnSelect(BaseEventData& d) override { run(EventTriggerType::Select, d); }
    void OnDeselect(BaseEventData& d) override { run(EventTriggerType::Deselect, d); }
    void OnMove(AxisEventData& d) override { run(EventTriggerType::Move, d); }
    void OnSubmit(BaseEventData& d) override { run(EventTriggerType::Submit, d); }
    void OnCancel(BaseEventData& d) override { run(EventTriggerType::Cancel, d); }

private:
    void run(EventTriggerType type, const BaseEventData& data) const {
        for (const Entry& e : triggers)
            if (e.eventId == type) e.callback.Invoke(data);
    }
};

}  // namespace platform::ui

#pragma once
// The reports of the interface event system. A component receives a report by deriving
// from its handler interface; the dispatcher finds handlers on the element hit and, for
// most reports, on its ancestors when the element itself has none.
#include "platform/ui/event_data.h"

namespace platform::ui {

struct IEventHandler {
    virtual ~IEventHandler() = default;
};

struct IPointerEnterHandler : virtual IEventHandler {
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler : virtual IEventHandler {
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IPointerDownHandler : virtual IEventHandler {
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler : virtual IEventHandler {
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler : virtual IEventHandler {
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler : virtual IEventHandler {
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler : virtual IEventHandler {
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler : virtual IEventHandler {
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IDropHandler : virtual IEventHandler {
    virtual void OnDrop(PointerEventData& data) = 0;
};
struct IScrollHandler : virtual IEventHandler {
    virtual void OnScroll(PointerEventData& data) = 0;
};
struct IUpdateSelectedHandler : virtual IEventHandler {
    virtual void OnUpdateSelected(BaseEventData& data) = 0;
};
struct ISelectHandler : virtual IEventHandler {
    virtual void OnSelect(BaseEventData& data) = 0;
};
struct IDeselectHandler : virtual IEventHandler {
    virtual void OnDeselect(BaseEventData& data) = 0;
};
struct IMoveHandler : virtual IEventHandler {
    virtual void OnMove(AxisEventData& data) = 0;
};
struct ISubmitHandler : virtual IEventHandler {
    virtual void OnSubmit(BaseEventData& data) = 0;
};
struct ICancelHandler : virtual IEventHandler {
    virtual void OnCancel(BaseEventData& data) = 0;
};

}  // namespace platform::ui

#pragma once
// Forwards the pointer reports on its element to code events and to listeners wired by
// designer data. Each report raises the plain event first, then the one with the pointer
// data (the reverse of OVCustomButton). There is no active switch.
#include "platform/scene/component.h"
#include "platform/signals/connection.h"
#include "platform/signals/event.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/listener_list.h"

namespace Wexmoorly::UI {

namespace detail {
// Receives the three reports under their event-system names, so the derived handler can
// give its events those same names.
class PointerReportReceiver : public platform::Component,
                              public platform::ui::IPointerDownHandler,
                              public platform::ui::IPointerUpHandler,
                              public platform::ui::IPointerClickHandler {
public:
    void OnPointerDown(platform::ui::PointerEventData& data) final { pointerDown(data); }
    void OnPointerUp(platform::ui::PointerEventData& data) final { pointerUp(data); }
    void OnPointerClick(platform::ui::PointerEventData& data) final { pointerClick(data); }

protected:
    virtual void pointerDown(const platform::ui::PointerEventData& data) = 0;
    virtual void pointerUp(const platform::ui::PointerEventData& data) = 0;
    virtual void pointerClick(const platform::ui::PointerEventData& data) = 0;
};
}  // namespace detail

class SimplePointerHandler : public detail::PointerReportReceiver {
public:
    platform::Event<> OnPointerDown;
    platform::Event<> OnPointerUp;
    platform::Event<> OnPointerClick;
    platform::Event<const platform::ui::PointerEventData&> OnPointerDownWithEventData;
    platform::Event<const platform::ui::PointerEventData&> OnPointerUpWithEventData;
    platform::Event<const platform::ui::PointerEventData&> OnPointerClickWithEventData;

    bool IsInitialize() const { return _isInitialize; }
    // Connects the plain events to the wired listeners, once.
    void Initialize();

    // Designer data.
    void SetInitializeOnWake(bool initialize) { _initializeOnWake = initialize; }
    platform::ui::ListenerList<>& PointerClickListeners() { return _onPointerClick; }
    platform::ui::ListenerList<>& PointerDownListeners() { return _onPointerDown; }
    platform::ui::ListenerList<>& PointerUpListeners() { return _onPointerUp; }

    void Awake() override;

private:
    void pointerDown(const platform::ui::PointerEventData& data) override;
    void pointerUp(const platform::ui::PointerEventData& data) override;
    void pointerClick(const platform::ui::PointerEventData& data) override;

    bool _initializeOnWake = true;
    platform::ui::ListenerList<> _onPointerClick;
    platform::ui::ListenerList<> _onPointerDown;
    platform::ui::ListenerList<> _onPointerUp;
    bool _isInitialize = false;
    platform::Connections _forwarders;
};

}  // namespace Wexmoorly::UI

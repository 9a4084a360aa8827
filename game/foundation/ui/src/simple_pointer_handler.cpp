/*
 * Raises two events per report and, once Initialize() has run, passes the plain one on to the
 * wired listeners. Until then code subscribers are still served.
 */
#include "wexmoorly/ui/simple_pointer_handler.h"

namespace Wexmoorly::UI {

void SimplePointerHandler::Awake() {
    if (_initializeOnWake) Initialize();
}

void SimplePointerHandler::Initialize() {
    // A second pass would subscribe the forwarders again and run the wired listeners twice per
    // report.
    if (_isInitialize) return;
    _forwarders += OnPointerDown.Subscribe([this] { _onPointerDown.Invoke(); });
    _forwarders += OnPointerUp.Subscribe([this] { _onPointerUp.Invoke(); });
    _forwarders += OnPointerClick.Subscribe([this] { _onPointerClick.Invoke(); });
    _isInitialize = true;
}

void SimplePointerHandler::pointerDown(const platform::ui::PointerEventData& data) {
    OnPointerDown();
    OnPointerDownWithEventData(data);
}

void SimplePointerHandler::pointerUp(const platform::ui::PointerEventData& data) {
    OnPointerUp();
    OnPointerUpWithEventData(data);
}

void SimplePointerHandler::pointerClick(const platform::ui::PointerEventData& data) {
    OnPointerClick();
    OnPointerClickWithEventData(data);
}

}  // namespace Wexmoorly::UI

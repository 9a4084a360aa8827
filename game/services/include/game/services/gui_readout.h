#pragma once
// What the developer readouts share: each draws in the engine's immediate-mode pass, once
// a pass, while its component is active and enabled, and stops drawing when it goes.
#include "platform/scene/component.h"
#include "platform/signals/connection.h"
#include "platform/ui/immediate_gui.h"

namespace Wexmoorly::Utils {

class GuiReadout : public platform::Component {
public:
    void Inject(platform::ui::ImmediateGui& gui) { _gui = &gui; }
    // A readout that wakes with more to do calls this first.
    void Awake() override;

protected:
    virtual void onGui(platform::ui::ImmediateGui& gui) = 0;

private:
    platform::ui::ImmediateGui* _gui = nullptr;
    platform::Connection _guiPass;   // ends with the readout
};

}  // namespace Wexmoorly::Utils

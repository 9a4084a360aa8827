/*
 * Joins the GUI pass in Awake, so _gui must be set by then, and skips drawing while inactive or
 * disabled.
 */
#include "game/services/gui_readout.h"

namespace Wexmoorly::Utils {

void GuiReadout::Awake() {
    _guiPass = _gui->Subscribe([this](platform::ui::ImmediateGui& gui) {
        if (IsActiveAndEnabled()) onGui(gui);
    });
}

}  // namespace Wexmoorly::Utils

/*
 * Resets labels and tint before the passes run, so neither carries over from the previous render,
 * and falls back to a default screen size without a UI module.
 */
#include "platform/ui/immediate_gui.h"

#include "platform/runtime/engine.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_module.h"

namespace platform::ui {

Vector2 ImmediateGui::ScreenSize() const {
    const UiModule* ui = _engine.Module<UiModule>();
    return ui ? ui->ScreenSize() : layout::DefaultScreenSize;
}

void ImmediateGui::OnRender() {
    _labels.clear();
    _tint = Color{};
    _passes(*this);
}

}  // namespace platform::ui

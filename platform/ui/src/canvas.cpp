#include "platform/ui/canvas.h"

#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_module.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

void Canvas::SetReferenceResolution(Vector2 resolution, float match) {
    _referenceResolution = resolution;
    _match = std::isnan(match) ? 0.5f : std::clamp(match, 0.0f, 1.0f);
}

void Canvas::SetConstantScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        Log::Error("ERROR#UI: canvas scale factor {} must be positive", factor);
        return;
    }
    _constantScale = factor;
}

float Canvas::ScaleFactor(Vector2 screenSize) const {
    if (_mode == RenderMode::WorldSpace) return 1.0f;
    if (!(_referenceResolution.x > 0.0f && _referenceResolution.y > 0.0f)) return _constantScale;
    if (!(screenSize.x > 0.0f && screenSize.y > 0.0f)) return _constantScale;
    // Blending in log space keeps a screen twice as wide and half as high at factor 1 for
    // match 0.5, where a plain average would grow the interface.
    const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

bool Canvas::IsRootCanvas() const {
    for (const SceneObject* o = Object().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::OnEnable() {
    if (!_ui) return;   // enabled only once injected
    _ui->Register(*this);
    _registeredWith = _ui;
}

void Canvas::OnDisable() {
    if (_registeredWith) _registeredWith->Unregister(*this);
    _registeredWith = nullptr;
}

}  // namespace platform::ui

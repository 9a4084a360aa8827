#pragma once
// Group settings for an element and everything under it: the alpha multiplies into every
// colour below (nested groups multiply), and with `BlocksRaycasts` off nothing below
// takes pointer events, so they fall through to whatever lies behind.
#include "platform/ui/element_parts.h"

namespace platform::ui {

class CanvasGroup : public ElementPart {
public:
    void AddTo(ElementParts& parts) const override {
        if (!parts.group && Enabled()) parts.group = this;
    }

    float Alpha() const { return _alpha; }
    // Clamped to 0..1; NaN counts as 0.
    void SetAlpha(float alpha);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void CloneInto(SceneObject& target) const override;

private:
    float _alpha = 1.0f;
    bool _blocksRaycasts = true;
};

}  // namespace platform::ui

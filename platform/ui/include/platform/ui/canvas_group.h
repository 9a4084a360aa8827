#pragma once
// Group settings for an element and everything under it: the alpha multiplies into every
// colour below (nested groups multiply), and with `BlocksRaycasts` off nothing below
// takes pointer events, so they fall through to whatever lies behind.
#include "platform/scene/component.h"

namespace platform::ui {

class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    // Clamped to 0..1; NaN counts as 0.
    void SetAlpha(float alpha);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1.0f;
    bool _blocksRaycasts = true;
};

}  // namespace platform::ui

#pragma once
// A world-space fill bar over something being dug out.
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/ui/image.h"

namespace Ostrivale::Game::UI {

class UIProgressBarInGame : public platform::Component {
public:
    // Designer data: the filled image.
    void SetFilling(platform::ui::Image* filling) { _filling = platform::Weak<platform::ui::Image>(filling); }

    // The bar's own object is active.
    bool IsVisible() const;
    void SetVisible(bool visible);
    // The fill amount, 0..1 (the image clamps it).
    void SetValue(float value);

private:
    platform::Weak<platform::ui::Image> _filling;
};

}  // namespace Ostrivale::Game::UI

#pragma once
// A pop-up: a label shown for a time. The simple pop-up scales in, waits and fades out.
#include "platform/motion/tween.h"
#include "platform/motion/tweens.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

#include <optional>
#include <string>

namespace Ostrivale::Game::UI::PopupManager {

class PopupBase : public platform::Component {
public:
    // Designer data: the label.
    platform::Weak<platform::ui::Text> _text;

    virtual bool IsShowing() const;
    // Sets the label and shows the pop-up (the base ignores the time).
    virtual void Show(const std::string& text, float time);
    virtual void Hide();
    virtual void HideImmediately();
};

class SimplePopup final : public PopupBase {
public:
    static constexpr float ScaleInSeconds = 0.2f;
    static constexpr float FadeOutSeconds = 0.25f;

    // Designer data: the group whose transparency fades.
    platform::Weak<platform::ui::CanvasGroup> _canvasGroup;

    void Inject(platform::Tweens& tweens) { _tweens = &tweens; }

    void Show(const std::string& text, float time) override;
    void Hide() override;
    void HideImmediately() override;

private:
    platform::Tweens* _tweens = nullptr;
    void killSequence();

    platform::Sequence _sequence;
    std::optional<platform::Vector3> _ownScale;   // the scale the scale-in ends at
};

}  // namespace Ostrivale::Game::UI::PopupManager

#pragma once
// The double-text effect: a copy of a text drawn just behind it and always showing the same
// words, so the pair can be styled as one text with a backing (a shadow, a thick outline).
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/ui/text.h"

namespace Wexmoorly::Utils {

// Put on every generated copy.
class DoubleTextMark : public platform::Component {
public:
    void CloneInto(platform::SceneObject& target) const override;
};

class TextEffector : public platform::Component {
public:
    static constexpr const char* _doubleTextName = "[gen] ov_double_text";

    // A copy built with the text (a template's styled backing); without one the copy is made
    // when the text wakes.
    void SetDoubleText(platform::ui::Text* doubleText) { _doubleText = doubleText; }
    platform::ui::Text* DoubleText() const { return _doubleText.Get(); }

    void Awake() override;
    // Late, so a text changed in any update of the frame is copied in the same frame.
    void LateUpdate(float dt) override;

private:
    platform::ui::Text* createDouble();
    void copyText();

    platform::Weak<platform::ui::Text> _text;
    platform::Weak<platform::ui::Text> _doubleText;
};

}  // namespace Wexmoorly::Utils

namespace MAIN::Scripts::Utils {

enum class OutlineEffect { Light = 0, Medium = 1, Bold = 2 };

// Presets of text effects for designers; the game reads none of it.
struct TextEffectCollection {
    struct TextEffectCont {
        MAIN::Scripts::Utils::OutlineEffect OutlineEffect = MAIN::Scripts::Utils::OutlineEffect::Medium;
    };
};

}  // namespace MAIN::Scripts::Utils

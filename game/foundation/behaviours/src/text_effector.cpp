#include "wexmoorly/utils/behaviours/text_effector.h"

#include "platform/runtime/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace Wexmoorly::Utils {

void DoubleTextMark::CloneInto(platform::SceneObject& target) const { target.AddComponent<DoubleTextMark>(); }

void TextEffector::Awake() {
    _text = GetComponent<platform::ui::Text>();
    if (!_text) {
        platform::Log::Error("ERROR#txe10notext; name = {}", Object().Name());
        return;
    }
    if (!_doubleText) _doubleText = createDouble();
    copyText();
}

void TextEffector::LateUpdate(float dt) { copyText(); }

void TextEffector::copyText() {
    platform::ui::Text* text = _text.Get();
    platform::ui::Text* doubleText = _doubleText.Get();
    if (text && doubleText && doubleText != text) doubleText->SetText(text->GetText());
}

platform::ui::Text* TextEffector::createDouble() {
    platform::SceneObject& source = Object();
    // The copy is made off-scene and this component does not copy itself, so the copy
    // never wakes an effector of its own that would copy it again.
    std::unique_ptr<platform::SceneObject> copy = source.Clone();
    copy->SetName(_doubleTextName);
    copy->AddComponent<DoubleTextMark>();
    const int sourceIndex = source.SiblingIndex();
    platform::SceneObject& placed = source.GetScene()->Adopt(std::move(copy), source.Parent());
    // Just before the source among its siblings: drawn first, so behind it.
    placed.SetSiblingIndex(sourceIndex);
    return placed.GetComponent<platform::ui::Text>();
}

}  // namespace Wexmoorly::Utils

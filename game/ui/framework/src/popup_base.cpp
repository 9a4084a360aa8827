/*
 * Shows and hides a single pop-up, with the object's active state as the only record of whether it
 * is showing. SimplePopup keeps one sequence at a time: Show scales in and may wait before calling
 * Hide, and Hide replaces that sequence with a fade ending in HideImmediately.
 */
#include "game/ui/popup_base.h"

#include "platform/motion/tweens.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game::UI::PopupManager {

bool PopupBase::IsShowing() const { return Object().ActiveSelf(); }

void PopupBase::Show(const std::string& text, float) {
    if (auto* label = _text.Get()) label->SetText(text);
    Object().SetActive(true);
}

void PopupBase::Hide() { HideImmediately(); }

void PopupBase::HideImmediately() { Object().SetActive(false); }

void SimplePopup::Show(const std::string& text, float time) {
    // Otherwise the wait or fade of an earlier showing could hide the new text.
    killSequence();
    if (auto* label = _text.Get()) label->SetText(text);
    Object().SetActive(true);
    // An earlier fade leaves the group at zero.
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
    platform::Transform& transform = GetTransform();
    // Recorded once, before the scale is first reduced. Read again during an interrupted scale-in,
    // it would make a half-grown size the final one.
    if (!_ownScale) _ownScale = transform.LocalScale();
    platform::Tweens* tweens = _tweens;
    if (!tweens) return;
    transform.SetLocalScale(platform::Vector3{0.3f});
    _sequence = tweens->NewSequence();
    _sequence.SetTarget(*this);
    _sequence.Append(tweens->Scale(transform, *_ownScale, ScaleInSeconds).SetEase(platform::Ease::OutSine));
    // A time of 2 means 0.2 s of scaling, 2 s of waiting and a 0.25 s fade, 2.45 s in all. With 0
    // or less no Hide is scheduled.
    if (time > 0.0f) {
        _sequence.AppendInterval(time);
        _sequence.AppendCallback([this] { Hide(); });
    }
}

void SimplePopup::Hide() {
    killSequence();
    platform::Tweens* tweens = _tweens;
    platform::ui::CanvasGroup* group = _canvasGroup.Get();
    if (!tweens || !group) {
        HideImmediately();
        return;
    }
    // The group may be gone before the fade ends, so the setter looks it up at each step.
    platform::Weak<platform::ui::CanvasGroup> weakGroup(group);
    _sequence = tweens->NewSequence();
    _sequence.SetTarget(*this);
    // Fading from the current transparency avoids a jump when Hide interrupts another fade.
    _sequence.Append(tweens
                         ->Float(group->Alpha(), 0.0f, FadeOutSeconds,
                                 [weakGroup](float a) {
                                     if (auto* g = weakGroup.Get()) g->SetAlpha(a);
                                 })
                         .SetEase(platform::Ease::OutSine));
    _sequence.AppendCallback([this] { HideImmediately(); });
}

// The running sequence is left alone: a pop-up hidden at once by its own fade has no more
// to run, and one hidden from outside shows again only through Show, which kills it.
void SimplePopup::HideImmediately() { Object().SetActive(false); }

void SimplePopup::killSequence() {
    if (_sequence.IsActive()) _sequence.Kill();
}

}  // namespace Ostrivale::Game::UI::PopupManager

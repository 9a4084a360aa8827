/*
 * Plays scale tweens on objects as they appear, either at a chosen moment of start-up or straight
 * from Start. The tween source must be injected before either component plays, and both kill their
 * running animation when destroyed.
 */
#include "wexmoorly/utils/behaviours/appearance_animations.h"

#include "platform/motion/tweens.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/behaviour_ext.h"

namespace Wexmoorly::Utils {

void PlayAppearanceAnimOnStart::Awake() {
    if (_startMode == StartMode::Wake) Play();
}

void PlayAppearanceAnimOnStart::Start() {
    if (_startMode == StartMode::Start)
        Play();
    else if (_startMode == StartMode::AfterFirstFrame)
        Extensions::BehaviourExt::InvokeOnNextFrame(*this, [this] { Play(); });
}

void PlayAppearanceAnimOnStart::Play() {
    _animSeq.Kill();
    // With the defaults the value is 1 * 0.4 = 0.4: From grows the object from 0.4 to its current
    // scale, To takes it to 0.4.
    platform::Tween scale = _tweens->Scale(GetTransform(), _scaleValue * _scaleValueMult, _animTime);
    if (_playMode == PlayMode::From) scale.From();
    scale.SetEase(_scaleEase);
    _animSeq = _tweens->NewSequence();
    _animSeq.Append(scale).AppendCallback([this] { _animSeq = platform::Sequence{}; });
    // Ends quietly with this component, so the callback never outlives it.
    _animSeq.SetOwner(*this);
    _animSeq.Play();
}

void PlayAppearanceAnimOnStart::OnDestroy() { _animSeq.Kill(); }

void AnimateTransformOnStart::Start() {
    platform::Transform& t = GetTransform();
    // Saved before the scale is overwritten, because it is the tween's target.
    _startScale = t.LocalScale();
    // The pop always starts from the same size, whatever the object's own scale.
    t.SetLocalScale(platform::Vector3{1.0f} * _scaleStart);
    _tween = _tweens->Scale(t, _startScale, _animTime);
    _tween.SetEase(_ease);
}

void AnimateTransformOnStart::OnDestroy() { _tween.Kill(); }

}  // namespace Wexmoorly::Utils

#pragma once
// Scale-in animations a designer puts on an object so it pops in when it appears.
#include "platform/math/types.h"
#include "platform/motion/ease.h"
#include "platform/motion/tween.h"
#include "platform/motion/tweens.h"
#include "platform/scene/component.h"

namespace Wexmoorly::Utils {

// Scales the object in from (or out to) a fraction of a given scale.
class PlayAppearanceAnimOnStart : public platform::Component {
public:
    enum class StartMode { Wake = 0, Start = 1, AfterFirstFrame = 2 };
    enum class PlayMode { To = 1, From = 2 };

    StartMode _startMode = StartMode::Start;
    platform::Ease _scaleEase = platform::Ease::OutSine;
    PlayMode _playMode = PlayMode::From;
    platform::Vector3 _scaleValue{1.0f, 1.0f, 1.0f};
    float _scaleValueMult = 0.4f;
    float _animTime = 0.2f;

    void Inject(platform::Tweens& tweens) { _tweens = &tweens; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Plays the animation now, cutting short one still running (without finishing it).
    void Play();
    bool IsPlaying() const { return _animSeq.IsActive(); }

private:
    platform::Tweens* _tweens = nullptr;
    platform::Sequence _animSeq;
};

// Shrinks the object to a fixed scale when it starts, then bounces it back to its own.
class AnimateTransformOnStart : public platform::Component {
public:
    float _scaleStart = 0.2f;
    float _animTime = 0.2f;
    platform::Ease _ease = platform::Ease::InBounce;

    void Inject(platform::Tweens& tweens) { _tweens = &tweens; }
    void Start() override;
    void OnDestroy() override;

private:
    platform::Tweens* _tweens = nullptr;
    platform::Vector3 _startScale{1.0f};
    platform::Tween _tween;
};

}  // namespace Wexmoorly::Utils

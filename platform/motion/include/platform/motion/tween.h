#pragma once
// Tweens move a value from where it is to an end value over a time, shaped by an ease. A
// `Tween` is a handle: copying it refers to the same tween, and it stays safe to use after
// the tween has ended (it then reports inactive and does nothing).
//
// A tween with a target (every transform tween has its object) is killed quietly, without
// callbacks, as soon as that target is destroyed.
#include "platform/motion/ease.h"
#include "platform/scene/weak.h"

#include <functional>
#include <memory>

namespace platform {

namespace motion_detail {
struct TweenState;
struct SequenceState;
}  // namespace motion_detail

enum class LoopType {
    Restart,   // each loop runs from the start again
    Yoyo,      // every second loop runs backwards
};

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<motion_detail::TweenState> state) : _state(state) {}

    // Running or waiting to run (not completed and killed, not killed).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration() const;   // of one loop, without the delay
    float Elapsed() const;    // since it was made, delay included

    // Stops it where it is; with `complete` it first jumps to its end (and completes).
    void Kill(bool complete = false);
    // Jumps to its end and completes (loops forever: to the end of the current loop).
    void Complete();
    void Pause();
    void Play();

    // Settings: given before the tween runs, except the callbacks and Pause/Play.
    Tween& SetEase(Ease ease, int flashes = 1);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);   // -1: forever
    // On (the default): the tween is removed once complete; off: it stays and can be replayed
    // from its start with Restart.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTarget(const Trackable& target);
    Tween& SetUnscaledTime(bool unscaled = true);
    // Runs the other way: the value jumps to the end value now and tweens back to where it was.
    Tween& From();
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    // Back to the start (delay included) and playing.
    void Restart();

    explicit operator bool() const { return IsActive(); }
    std::shared_ptr<motion_detail::TweenState> State() const { return _state.lock(); }

protected:
    std::weak_ptr<motion_detail::TweenState> _state;
};

// Tweens, intervals and callbacks on one timeline, itself a tween (ease it, loop it, kill it).
// A tween put into a sequence is driven by the sequence alone from then on. A sequence runs
// linearly unless given an ease.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<motion_detail::SequenceState> state);

    // After everything so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the last one appended (or joined).
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    motion_detail::SequenceState* sequence() const;
};

}  // namespace platform

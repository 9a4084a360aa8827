#pragma once
// Tweens move a value from where it is to an end value over a time, shaped by an ease. A
// `Tween` is a handle: copying it refers to the same tween, and it stays safe to use after
// the tween has ended (it then reports inactive and does nothing).
//
// Lifetimes: a tween with a target (every transform tween has its object) is dropped, without
// callbacks, as soon as that target is destroyed. A tween that calls back (OnComplete,
// OnUpdate, OnKill, a sequence's callbacks) must also have an owner, the life its callbacks
// run in, that ends it the same way: a target, `SetOwner(component)`, or an `OwnedTween`
// kept by the owner. One with none is refused when it would first run (an error line, and
// it never calls back). An owner destroyed by one of its own callbacks gets no further one.
#include "platform/motion/ease.h"
#include "platform/scene/weak.h"

#include <functional>
#include <memory>
#include <utility>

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
    // Stops it where it is without any callback, not even OnKill: for an owner going away.
    void Drop();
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
    // The life the callbacks run in (a component, an object): the tween is dropped when it goes.
    Tween& SetOwner(const Trackable& owner);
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

// The owning handle for an owner that is not a scene object or component (a service):
// dropping it, or giving it another tween, drops the tween it holds, without callbacks.
//   _fade = tweens.MaterialColor(material, "_Color", end, 0.3f);   // drops the previous fade
class OwnedTween {
public:
    OwnedTween() = default;
    OwnedTween(Tween tween);   // NOLINT: implicit, so a new tween can be assigned
    OwnedTween(OwnedTween&& other) noexcept : _tween(std::exchange(other._tween, Tween{})) {}
    OwnedTween& operator=(OwnedTween&& other) noexcept;
    OwnedTween(const OwnedTween&) = delete;
    OwnedTween& operator=(const OwnedTween&) = delete;
    ~OwnedTween() { Drop(); }

    Tween& Get() { return _tween; }
    const Tween& Get() const { return _tween; }
    Tween* operator->() { return &_tween; }
    bool IsActive() const { return _tween.IsActive(); }
    explicit operator bool() const { return _tween.IsActive(); }
    // Drops the tween now (no callbacks) and holds none.
    void Drop();

private:
    Tween _tween;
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

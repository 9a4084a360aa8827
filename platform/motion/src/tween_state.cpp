/*
 * Moves a tween to an absolute time by turning that time into a loop number and an eased progress,
 * then hands the progress to the apply of its kind. A sequence is itself a tween, and its apply
 * moves its entries through the same GoTo, so timelines can nest. Callbacks may destroy the target
 * or the owner, so the killed flag is looked at again after steps that can run the caller's code.
 * The completed flag and settledTime let a step end early when there is nothing left to do.
 */
#include "tween_state.h"

#include "platform/runtime/log.h"

#include <algorithm>

namespace platform::motion_detail {

namespace {
constexpr double TimeSlack = 1e-6;
}  // namespace

void TweenState::GoTo(double time) {
    if (killed || completed) return;
    if (DropIfAnchorGone() || Settled(time)) return;
    elapsed = time;
    const double local = time - delay;
    if (local < 0.0) return;
    if (!started) {
        started = true;
        begin();
    }
    const int count = LoopCount();
    bool done = false;
    int loop = 0;
    float progress = 1.0f;
    if (duration <= 0.0f) {
        done = count >= 0;
        loop = std::max(count, 1) - 1;
    } else {
        // Frame times summed in single precision fall short of the duration by a few ulps.
        const double whole = std::floor((local + TimeSlack) / duration);
        // For duration 0.5 and 3 loops, local 1.2 gives whole 2 and progress 0.4; local 1.5 gives
        // whole 3, so the tween ends in loop 2 with progress still 1.
        if (count >= 0 && whole >= count) {
            done = true;
            loop = count - 1;
        } else {
            loop = static_cast<int>(whole);
            // The slack can push whole just above the true quotient, which leaves a tiny negative
            // remainder; the clamp makes it 0.
            progress = static_cast<float>(std::clamp(local / duration - whole, 0.0, 1.0));
        }
    }
    // Odd loops run backwards, so a Yoyo tween with 2 loops finishes at progress 0, back where it
    // began.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0f - progress;
    settledTime = -1.0;
    const bool turned = loopIndex < loop;
    while (loopIndex < loop && !killed) {
        ++loopIndex;
        nextLoop();
    }
    if (killed) return;
    const float eased = Evaluate(ease, progress, flashes);
    apply(eased);
    // Recorded before the callbacks run, so that a Restart made by one of them can still clear it.
    if (!turned && !done) {
        settledTime = time;
        settledEased = eased;
    }
    // Each callback may destroy the owner, or the target, before the next one runs.
    if (DropIfAnchorGone()) return;
    if (onUpdate) call(onUpdate);
    if (DropIfAnchorGone()) return;
    // onUpdate may have completed the tween already, and onComplete must not be raised a second
    // time.
    if (done && !completed) {
        completed = true;
        if (onComplete) call(onComplete);
    }
}

void TweenState::call(const std::function<void()>& callback) {
    // A copy: the callback may replace itself (or its tween's other callbacks) while it runs.
    auto copy = callback;
    copy();
}

void TweenState::Complete() {
    if (killed || completed) return;
    if (LoopCount() >= 0) {
        GoTo(TotalTime());
        return;
    }
    if (!started) {
        started = true;
        begin();
    }
    apply(Evaluate(ease, 1.0f, flashes));
    if (DropIfAnchorGone()) return;
    completed = true;
    if (onComplete) call(onComplete);
}

void TweenState::Kill(bool complete) {
    if (killed) return;
    if (complete) Complete();
    if (killed) return;   // the completion's callback dropped it, or destroyed its owner
    killed = true;
    if (onKill && !AnchorGone()) call(onKill);
}

void TweenState::Restart() {
    if (killed) return;
    settledTime = -1.0;
    // The delay runs again, but started stays set, so begin is not repeated and the start value
    // first taken is kept.
    elapsed = 0.0;
    loopIndex = 0;
    completed = false;
    paused = false;
    rewind();
}

void PathState::apply(float p) {
    if (samples.empty()) return;
    const float total = lengths.back();
    const float at = std::clamp(p, 0.0f, 1.0f) * total;
    const auto it = std::lower_bound(lengths.begin(), lengths.end(), at);
    if (it == lengths.begin()) {
        set(samples.front());
        return;
    }
    if (it == lengths.end()) {
        set(samples.back());
        return;
    }
    // With lengths 0, 2, 5 and p 0.7, at is 3.5, so i is 2 and t is 0.5, halfway between samples 1
    // and 2.
    const size_t i = static_cast<size_t>(it - lengths.begin());
    const float span = lengths[i] - lengths[i - 1];
    const float t = span > 0.0f ? (at - lengths[i - 1]) / span : 0.0f;
    set(samples[i - 1] + (samples[i] - samples[i - 1]) * t);
}

bool SequenceState::Adopt(const std::shared_ptr<TweenState>& tween) {
    if (!tween || tween->started || tween->ownedBySequence || tween->killed || tween.get() == this) {
        Log::Error("ERROR#Tween: only a tween that has not run yet can join a sequence");
        return false;
    }
    if (tween->loops < 0) tween->loops = 1;   // a sequence has to end
    tween->ownedBySequence = true;
    return true;
}

void SequenceState::Add(double at, std::shared_ptr<TweenState> tween) {
    Extend(at + tween->TotalTime());
    entries.push_back(Entry{at, std::move(tween), nullptr, false});
}

void SequenceState::AddCallback(double at, std::function<void()> callback) {
    Extend(at);
    entries.push_back(Entry{at, nullptr, std::move(callback), false});
}

bool SequenceState::CallsBack() const {
    if (TweenState::CallsBack()) return true;
    for (const Entry& e : entries)
        if (e.callback || (e.tween && e.tween->CallsBack())) return true;
    return false;
}

void SequenceState::apply(float p) {
    const double position = double(p) * duration;
    // Index loop: a callback may add to the sequence.
    for (size_t i = 0; i < entries.size() && !killed; ++i) {
        Entry& e = entries[i];
        if (e.callback) {
            if (!e.fired && position + TimeSlack >= e.at) {
                e.fired = true;
                auto callback = e.callback;
                callback();
                DropIfAnchorGone();
            }
            continue;
        }
        TweenState& tween = *e.tween;
        if (tween.completed || tween.killed) continue;   // done with this pass: it would not move
        // An entry that has started is still moved while the position lies before it: a later loop
        // or a backward pass takes it to time 0.
        if (position + 1e-9 < e.at && !tween.started) continue;
        const double time = std::clamp(position - e.at, 0.0, tween.TotalTime());
        // Nothing runs in a settled step, so this sequence's own anchor stands as it was.
        if (tween.Settled(time)) continue;
        tween.GoTo(time);
        DropIfAnchorGone();
    }
}

void SequenceState::nextLoop() {
    // A long frame can jump past the end of a pass; this brings unfinished entries to their end
    // and runs callbacks not yet fired.
    if (loopType == LoopType::Restart) apply(1.0f);   // the loop just run ends first
    rewind();
}

void SequenceState::rewind() {
    for (Entry& e : entries) {
        e.fired = false;
        if (e.tween) {
            e.tween->completed = false;
            e.tween->loopIndex = 0;
            e.tween->settledTime = -1.0;
        }
    }
}

}  // namespace platform::motion_detail

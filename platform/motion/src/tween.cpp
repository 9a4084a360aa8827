/*
 * Forwards each call on a handle to the shared state behind its weak pointer, so once the state is
 * gone queries return false or zero and commands do nothing. Settings pass through change, which
 * also marks the settled value stale. OwnedTween ties a tween to the handle's life, and Sequence
 * places adopted children on a timeline using the state's duration and lastStart.
 */
#include "platform/motion/tween.h"

#include "tween_state.h"

namespace platform {

using motion_detail::SequenceState;

bool Tween::IsActive() const {
    auto s = _state.lock();
    // A completed tween that kills itself counts as ended at once; with autoKill off it stays
    // active after completing.
    return s && !s->killed && !(s->completed && s->autoKill);
}
bool Tween::IsPlaying() const {
    auto s = _state.lock();
    return s && !s->killed && !s->completed && !s->paused;
}
bool Tween::IsComplete() const {
    auto s = _state.lock();
    return s && s->completed;
}
float Tween::Duration() const {
    auto s = _state.lock();
    return s ? s->duration : 0.0f;
}
float Tween::Elapsed() const {
    auto s = _state.lock();
    return s ? static_cast<float>(s->elapsed) : 0.0f;
}

void Tween::Kill(bool complete) {
    if (auto s = _state.lock()) s->Kill(complete);
}
void Tween::Drop() {
    if (auto s = _state.lock()) s->Drop();
}
void Tween::Complete() {
    if (auto s = _state.lock()) s->Complete();
}
void Tween::Pause() {
    if (auto s = _state.lock()) s->paused = true;
}
void Tween::Play() {
    if (auto s = _state.lock()) s->paused = false;
}
void Tween::Restart() {
    if (auto s = _state.lock()) s->Restart();
}

namespace {
// Returns the handle even when the state is gone, so a chain of settings runs on without effect.
template <typename F>
Tween& change(Tween& self, F&& f) {
    if (auto s = self.State()) {
        f(*s);
        s->settledTime = -1.0;   // the next step works out its value afresh
    }
    return self;
}
}  // namespace

Tween& Tween::SetEase(Ease ease, int flashes) {
    return change(*this, [&](auto& s) {
        s.ease = ease;
        s.flashes = flashes;
    });
}
Tween& Tween::SetDelay(float seconds) {
    return change(*this, [&](auto& s) { s.delay = seconds < 0.0f ? 0.0f : seconds; });
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    return change(*this, [&](auto& s) {
        // Any negative count is stored as -1, the one value for looping forever.
        s.loops = loops < 0 ? -1 : loops;
        s.loopType = type;
    });
}
Tween& Tween::SetAutoKill(bool autoKill) {
    return change(*this, [&](auto& s) { s.autoKill = autoKill; });
}
Tween& Tween::SetTarget(const Trackable& target) {
    return change(*this, [&](auto& s) {
        s.hasTarget = true;
        s.target = target.LifetimeToken();
    });
}
Tween& Tween::SetOwner(const Trackable& owner) {
    return change(*this, [&](auto& s) {
        s.hasOwner = true;
        s.owner = owner.LifetimeToken();
    });
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
    return change(*this, [&](auto& s) { s.unscaled = unscaled; });
}
Tween& Tween::From() {
    return change(*this, [&](auto& s) { s.makeFrom(); });
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    return change(*this, [&](auto& s) { s.onComplete = std::move(callback); });
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    return change(*this, [&](auto& s) { s.onUpdate = std::move(callback); });
}
Tween& Tween::OnKill(std::function<void()> callback) {
    return change(*this, [&](auto& s) { s.onKill = std::move(callback); });
}

OwnedTween::OwnedTween(Tween tween) : _tween(std::move(tween)) {
    // Read from the member, because the argument has been moved from and is empty by now.
    if (auto s = _tween.State()) s->held = true;
}

OwnedTween& OwnedTween::operator=(OwnedTween&& other) noexcept {
    // Without this test, assigning a handle to itself would drop its own tween.
    if (this != &other) {
        Drop();
        // The source is left empty so that its destructor drops nothing; a temporary made from a
        // new tween would otherwise end that tween at once.
        _tween = std::exchange(other._tween, Tween{});
    }
    return *this;
}

void OwnedTween::Drop() {
    _tween.Drop();
    _tween = Tween{};
}

Sequence::Sequence(std::shared_ptr<SequenceState> state) : Tween(std::move(state)) {}

SequenceState* Sequence::sequence() const {
    auto s = _state.lock();
    // The cast is unchecked and relies on the constructor taking only a SequenceState. An empty
    // handle gives null, which the callers test.
    return static_cast<SequenceState*>(s.get());   // the handle's state is kept alive by its owner
}

Sequence& Sequence::Append(const Tween& tween) {
    SequenceState* s = sequence();
    auto child = tween.State();
    if (s && s->Adopt(child)) {
        // Taken before the child is added, and only if it was adopted: at duration 2 the child
        // starts at 2, and so does a Join after it.
        s->lastStart = s->duration;
        s->Add(s->lastStart, child);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    SequenceState* s = sequence();
    auto child = tween.State();
    // lastStart is left alone, so several joins in a row share one start.
    if (s && s->Adopt(child)) s->Add(s->lastStart, child);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    SequenceState* s = sequence();
    auto child = tween.State();
    // A negative time becomes 0. lastStart does not move, so a later Join still pairs with the
    // last append.
    if (s && s->Adopt(child)) s->Add(at < 0.0f ? 0.0 : at, child);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceState* s = sequence()) {
        // An interval counts as an append: at duration 2, a gap of 1 extends the timeline to 3,
        // and a Join after it starts at 2, along with the gap.
        s->lastStart = s->duration;
        s->Extend(double(s->duration) + std::max(0.0f, seconds));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Unlike an interval, a callback leaves lastStart where it was.
    if (SequenceState* s = sequence()) s->AddCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (SequenceState* s = sequence()) s->AddCallback(at < 0.0f ? 0.0 : at, std::move(callback));
    return *this;
}

}  // namespace platform

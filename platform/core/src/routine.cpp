/*
 * Runs coroutines that can wait for frames, times, conditions or other routines. A routine
 * awaiting another is linked to it by parent and child handles, so each started routine is a chain
 * whose innermost member alone is waiting. On each pass the scheduler checks that one's wait,
 * resumes it when due, and climbs to the parent when it ends. Stopping only marks the state; sweep
 * destroys the frames after the pass, when none of them is running.
 */
#include "platform/runtime/routine.h"

#include "platform/runtime/log.h"
#include "routine_scheduler.h"

#include <exception>

namespace platform {

// Rethrows to learn the type. The exception goes no further, so a routine awaiting the failed one
// continues as after a normal end.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("ERROR#Routine: a routine failed: {}", e.what());
    } catch (...) {
        Log::Error("ERROR#Routine: a routine failed");
    }
}

bool Routine::await_suspend(Handle awaiting) {
    // Ownership passes to the chain, so the frame is destroyed below, in resume or by
    // destroyChain, and no longer by the Routine object.
    Handle child = Release();
    awaiting.promise().child = child;
    child.promise().parent = awaiting;
    // Has to be set before the first resume, as the child's own waits are stamped from this
    // scheduler's clock.
    child.promise().scheduler = awaiting.promise().scheduler;
    // The awaited routine starts at once, like a freshly started one.
    child.resume();
    if (!child.done()) return true;
    awaiting.promise().child = nullptr;
    child.destroy();
    return false;   // it finished without waiting: go straight on
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
    // The awaiter is a temporary of the co_await expression: its wait can be moved.
    RoutineWait& w = h.promise().wait;
    w = std::move(wait);
    if (RoutineScheduler* s = h.promise().scheduler) {
        const Time& t = s->Clock();
        // Remembers the frame the wait began in, so even a wait of 0 seconds lasts until a later
        // frame. At time 10, a wait of 0.5 seconds sets until to 10.5.
        w.frame = t.frameCount;
        if (w.kind == WaitKind::Seconds) w.until = t.time + w.seconds;
        if (w.kind == WaitKind::RealtimeSeconds) w.until = t.unscaledTime + w.seconds;
        if (w.kind == WaitKind::EndOfFrame) s->NoteEndOfFrameWait();
    }
}
}  // namespace detail

namespace {
// Field by field: a brace list naming only the kind leaves the others to -Wextra complaints.
RoutineWait waitOf(WaitKind kind) {
    RoutineWait w;
    w.kind = kind;
    return w;
}
}  // namespace

detail::WaitAwaiter WaitFrame() { return {waitOf(WaitKind::NextFrame)}; }
detail::WaitAwaiter WaitSeconds(double seconds) {
    RoutineWait w = waitOf(WaitKind::Seconds);
    w.seconds = seconds;
    return {w};
}
detail::WaitAwaiter WaitSecondsRealtime(double seconds) {
    RoutineWait w = waitOf(WaitKind::RealtimeSeconds);
    w.seconds = seconds;
    return {w};
}
detail::WaitAwaiter WaitEndOfFrame() { return {waitOf(WaitKind::EndOfFrame)}; }
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineWait w = waitOf(WaitKind::Until);
    w.condition = std::move(condition);
    return {w};
}
// Shares the Until kind: with invert set, a condition that returns true compares equal to it and
// the wait goes on.
detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    RoutineWait w = waitOf(WaitKind::Until);
    w.condition = std::move(condition);
    w.invert = true;
    return {w};
}

// The state is held weakly, so a handle may outlive its routine: it then reports false, and Stop
// does nothing.
bool RoutineHandle::Running() const {
    auto s = _state.lock();
    return s && s->Running();
}

void RoutineHandle::Stop() {
    if (auto s = _state.lock()) s->Cancel();
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : _states) {
        s->Cancel();
        destroyChain(s->root);
        // A state may be kept alive elsewhere; without the null it would refer to a destroyed
        // frame.
        s->root = nullptr;
    }
}

void RoutineScheduler::destroyChain(Routine::Handle root) {
    // Innermost first: each frame refers to the one it awaits.
    std::vector<Routine::Handle> chain;
    for (Routine::Handle h = root; h; h = h.promise().child) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* owner, std::string name, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->name = std::move(name);
    state->owner = owner;
    state->root = routine.Release();
    state->root.promise().scheduler = this;
    // Listed before it runs, and held by the local pointer as well, since the routine may start
    // others and make the vector move. One that ends at once stays listed until the next sweep.
    _states.push_back(state);
    // Runs up to its first wait now.
    state->running = true;
    state->root.resume();
    state->running = false;
    return state;
}

bool RoutineScheduler::due(const RoutineWait& w, bool endOfFrame) const {
    // The two passes never overlap: this one serves end-of-frame waits alone, and the switch below
    // refuses them.
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
    switch (w.kind) {
        case WaitKind::NextFrame: return _time.frameCount > w.frame;
        case WaitKind::Seconds: return _time.frameCount > w.frame && _time.time >= w.until;
        case WaitKind::RealtimeSeconds: return _time.frameCount > w.frame && _time.unscaledTime >= w.until;
        case WaitKind::Until:
            if (_time.frameCount <= w.frame) return false;
            // An empty condition counts as met, once the frame has passed.
            return w.condition ? (w.condition() != w.invert) : true;
        case WaitKind::EndOfFrame: return false;
        case WaitKind::None: return true;
    }
    return false;
}

// Goes down to the innermost routine, the only one whose wait counts, and runs it if due.
void RoutineScheduler::resume(RoutineState& state, bool endOfFrame) {
    if (!state.Running()) return;
    Routine::Handle leaf = state.root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    if (!due(leaf.promise().wait, endOfFrame)) return;
    state.running = true;
    leaf.promise().wait = RoutineWait{};
    leaf.resume();
    // A finished inner routine hands control back to the one that awaited it.
    while (!state.cancelled && leaf.done() && leaf.promise().parent) {
        Routine::Handle parent = leaf.promise().parent;
        // Unlinked before the parent runs, since the parent may await a new child and set the link
        // again. In that case the parent is not done and the climb stops there.
        parent.promise().child = nullptr;
        leaf.destroy();
        leaf = parent;
        leaf.resume();
    }
    state.running = false;
}

void RoutineScheduler::ResumeFrameStage() {
    // Fixed up front, so routines started during the pass are left for a later one. Indexing stays
    // valid when such a start makes the vector grow.
    const size_t count = _states.size();
    for (size_t i = 0; i < count; ++i) {
        auto state = _states[i];   // keep alive while it runs
        resume(*state, false);
    }
    sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Most frames no routine waits for the frame's end: skip the pass over all of them.
    if (_endOfFrameWaits == 0) return;
    // Cleared before the pass, so a routine that waits for the frame's end again while running
    // here is counted for the next frame.
    _endOfFrameWaits = 0;
    const size_t count = _states.size();
    for (size_t i = 0; i < count; ++i) {
        auto state = _states[i];
        resume(*state, true);
    }
    sweep();
}

void RoutineScheduler::sweep() {
    std::erase_if(_states, [](const std::shared_ptr<RoutineState>& s) {
        // Frames cannot be destroyed while their code is on the stack, so one being resumed is
        // kept even when cancelled.
        if (s->running || s->Running()) return false;
        destroyChain(s->root);
        s->root = nullptr;
        return true;
    });
}

}  // namespace platform

/*
 * Builds the state for each kind of tween, keeps the states in one running list and steps that
 * list once per OnAnimate. Creating a tween only fills in settings; a value tween reads its start
 * value when it first runs, so changes made until then count. Callbacks can create or kill tweens
 * during the walk, so killing mostly sets a flag and the list is cleaned up after the walk. A
 * tween adopted by a sequence leaves the list then, and the sequence's entry keeps it alive and
 * moves it.
 */
#include "platform/motion/tweens.h"

#include "platform/runtime/log.h"
#include "platform/scene/material.h"
#include "platform/scene/scene_object.h"
#include "tween_state.h"

#include <algorithm>

namespace platform {

using namespace motion_detail;

namespace {

// A negative duration becomes 0, which GoTo finishes in its first step past the delay. userAccess
// makes CallsBack true, so OnAnimate drops the tween if it has no owner, target or OwnedTween.
template <typename T>
std::shared_ptr<ValueState<T>> valueState(std::function<T()> get, typename ValueState<T>::Setter set, const T& end,
                                          float duration) {
    auto s = std::make_shared<ValueState<T>>();
    s->get = std::move(get);
    s->set = std::move(set);
    s->end = end;
    s->duration = std::max(0.0f, duration);
    s->userAccess = true;
    return s;
}

// Passes through p1 at t = 0 and p2 at t = 1, while p0 and p3 only shape the bend. On one axis, 0,
// 1, 3, 4 at t = 0.5 gives 2.
Vector3 catmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Points along the path, dense enough to measure it, with their running distances.
void samplePath(PathState& s, const std::vector<Vector3>& points, PathType type, int resolution) {
    resolution = std::max(1, resolution);
    // Needs at least one point, which Path checks before calling.
    s.samples.push_back(points.front());
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (type == PathType::Linear) {
            s.samples.push_back(points[i + 1]);
            continue;
        }
        // The end points are doubled so the curve starts and ends on them.
        const Vector3& p0 = points[i == 0 ? 0 : i - 1];
        const Vector3& p3 = points[std::min(i + 2, points.size() - 1)];
        // Starts at 1 because k = 0 would repeat the sample before it. Three points at resolution
        // 10 give 1 + 2 * 10 = 21 samples.
        for (int k = 1; k <= resolution; ++k)
            s.samples.push_back(catmullRom(p0, points[i], points[i + 1], p3, float(k) / float(resolution)));
    }
    // One distance per sample, never decreasing: PathState::apply does a binary search in them and
    // uses the same index for both vectors.
    float total = 0.0f;
    s.lengths.push_back(0.0f);
    for (size_t i = 1; i < s.samples.size(); ++i) {
        total += glm::length(s.samples[i] - s.samples[i - 1]);
        s.lengths.push_back(total);
    }
}

}  // namespace

Tweens::~Tweens() = default;

Tween Tweens::add(std::shared_ptr<TweenState> state) {
    _running.push_back(state);
    return Tween(state);
}

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return add(valueState<float>(std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& end, float duration) {
    return add(valueState<Vector3>(std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(std::function<Color()> get, std::function<void(const Color&)> set, const Color& end, float duration) {
    return add(valueState<Color>(std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(std::function<Quaternion()> get, std::function<void(const Quaternion&)> set, const Quaternion& end,
                 float duration) {
    return add(valueState<Quaternion>(std::move(get), std::move(set), end, duration));
}

// The getter returns a constant, so begin takes from as the start value. No target is set here, so
// the caller has to give the tween an owner.
Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> set) {
    return To([from] { return from; }, std::move(set), to, duration);
}

// The functions hold the transform by reference. The target set on the tween makes GoTo drop it
// once the object is gone, before either function could touch a dead transform.
Tween Tweens::Move(Transform& t, const Vector3& worldEnd, float duration) {
    return To([&t] { return t.Position(); }, [&t](const Vector3& v) { t.SetPosition(v); }, worldEnd, duration)
        .SetTarget(t.Object());
}
Tween Tweens::MoveLocal(Transform& t, const Vector3& localEnd, float duration) {
    return To([&t] { return t.LocalPosition(); }, [&t](const Vector3& v) { t.SetLocalPosition(v); }, localEnd, duration)
        .SetTarget(t.Object());
}
Tween Tweens::Scale(Transform& t, const Vector3& localEnd, float duration) {
    return To([&t] { return t.LocalScale(); }, [&t](const Vector3& v) { t.SetLocalScale(v); }, localEnd, duration)
        .SetTarget(t.Object());
}
// The blend takes the shortest way, so a three-quarter turn about one axis runs as a quarter turn
// the other way.
Tween Tweens::Rotate(Transform& t, const Vector3& localEulerEnd, float duration) {
    return To([&t] { return t.LocalRotation(); }, [&t](const Quaternion& q) { t.SetLocalRotation(q); },
              math::FromEuler(localEulerEnd), duration)
        .SetTarget(t.Object());
}

Tween Tweens::Path(Transform& t, std::vector<Vector3> points, float duration, PathType type, int resolution) {
    auto s = std::make_shared<PathState>();
    s->duration = std::max(0.0f, duration);
    s->set = [&t](const Vector3& v) { t.SetPosition(v); };
    // Without points the samples stay empty and apply does nothing, but the tween still runs its
    // duration and raises its callbacks.
    if (points.empty()) {
        Log::Error("ERROR#Tween: a path tween of {} needs at least one point", t.Object().Name());
    } else {
        samplePath(*s, points, type, resolution);
    }
    return add(s).SetTarget(t.Object());
}

template <typename T>
Tween Tweens::material(const std::shared_ptr<Material>& material, std::string property, const T& end, float duration) {
    auto s = std::make_shared<MaterialState<T>>();
    s->material = material;
    s->raw = material.get();
    s->property = std::move(property);
    s->end = end;
    s->duration = std::max(0.0f, duration);
    // Counted as reading and writing through the caller's functions, as every value tween:
    // a sequence that holds one needs an owner.
    s->userAccess = true;
    s->hasTarget = true;
    s->target = material;
    return add(s);
}

Tween Tweens::MaterialColor(const std::shared_ptr<Material>& material, std::string property, const Color& end,
                            float duration) {
    return this->material(material, std::move(property), end, duration);
}

Tween Tweens::MaterialFloat(const std::shared_ptr<Material>& material, std::string property, float end, float duration) {
    return this->material(material, std::move(property), end, duration);
}

Sequence Tweens::NewSequence() {
    auto s = std::make_shared<SequenceState>();
    _running.push_back(s);
    return Sequence(s);
}

// With duration 0 the tween completes in the first step that reaches the delay: for 0.5 seconds
// and steps of 0.2, that is the third, at 0.6.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    auto s = std::make_shared<CallState>();
    s->delay = std::max(0.0f, seconds);
    s->onComplete = std::move(callback);
    return add(s);
}

int Tweens::Kill(const Trackable& target, bool complete) {
    const auto token = target.LifetimeToken().lock();
    int count = 0;
    // Walks a copy, since the callbacks raised by Kill may add tweens and so reallocate the list.
    for (auto running = _running; auto& s : running) {
        if (s->killed || !s->hasTarget || s->target.lock() != token) continue;
        s->Kill(complete);
        ++count;
    }
    return count;
}

int Tweens::Drop(const Trackable& anchor) {
    // Compared by ownership instead of locked as in Kill, so the match also holds when the
    // anchor's life has already ended. Drop runs no callbacks, so the list itself can be walked.
    const std::weak_ptr<void> token = anchor.LifetimeToken();
    int count = 0;
    for (auto& s : _running) {
        if (s->killed) continue;
        if ((s->hasTarget && SameLife(s->target, token)) || (s->hasOwner && SameLife(s->owner, token))) {
            s->Drop();
            ++count;
        }
    }
    return count;
}

void Tweens::KillAll() {
    for (auto running = _running; auto& s : running) s->Kill(false);
    // During a walk only the length is noted. If 5 tweens are listed now and a callback then adds
    // a sixth, the first 5 are erased after the walk and the sixth stays.
    if (_walking)
        _clearedBelow = _running.size();
    else
        _running.clear();
}

int Tweens::ActiveCount() const {
    return static_cast<int>(std::count_if(_running.begin(), _running.end(), [](const auto& s) {
        return !s->killed && !s->ownedBySequence && !(s->completed && s->autoKill);
    }));
}

void Tweens::OnAnimate(float dt) {
    // Those running now, by index: tweens made by callbacks are appended and start with the
    // next frame, and none leaves the list before the walk is over (a KillAll's clearing waits),
    // so each one stays alive while it runs.
    _walking = true;
    const size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        motion_detail::TweenState* s = _running[i].get();
        if (s->killed || s->ownedBySequence || s->paused || s->completed) continue;
        // Checked at the first step and not on creation, so the caller has had time to set an
        // owner or a target.
        if (!s->ownerChecked) {
            s->ownerChecked = true;
            if (s->CallsBack() && !s->Anchored()) {
                Log::Error("ERROR#Tween: a tween that calls back needs an owner (SetOwner, a target or an OwnedTween); "
                           "it is dropped");
                s->Drop();
                continue;
            }
        }
        s->GoTo(s->elapsed + (s->unscaled ? _time.unscaledDeltaTime : dt));
        // A Restart from within onComplete clears completed, and the tween then lives on.
        if (s->completed && s->autoKill && !s->killed) {
            s->killed = true;
            if (s->onKill && !s->AnchorGone()) TweenState::call(s->onKill);
        }
    }
    _walking = false;
    // This count refers to positions in the list, so it has to be applied before erase_if shifts
    // the elements.
    _running.erase(_running.begin(), _running.begin() + static_cast<std::ptrdiff_t>(_clearedBelow));
    _clearedBelow = 0;
    std::erase_if(_running, [](const auto& s) { return s->killed || s->ownedBySequence; });
}

}  // namespace platform

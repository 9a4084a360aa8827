#pragma once
// The running state behind a Tween handle, and the kinds of tween.
#include "platform/math/types.h"
#include "platform/motion/tween.h"
#include "platform/scene/material.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace platform::motion_detail {

struct TweenState {
    virtual ~TweenState() = default;

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = DefaultEase;
    int flashes = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoKill = true;
    bool unscaled = false;
    bool paused = false;
    bool hasTarget = false;
    std::weak_ptr<void> target;
    // Whose code the callbacks run: the tween ends, without callbacks, when it is gone.
    bool hasOwner = false;
    std::weak_ptr<void> owner;
    bool held = false;            // an OwnedTween ends it when dropped
    bool userAccess = false;      // reads and writes its value through the caller's functions
    bool ownerChecked = false;    // the check for callbacks without an owner has run
    std::function<void()> onComplete, onUpdate, onKill;

    // Run state.
    double elapsed = 0.0;   // delay included
    int loopIndex = 0;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool ownedBySequence = false;
    // The time and eased progress of the last step, while a step to that same time would
    // do the same again (no loop turned, nothing finished; cleared by a rewind, a restart or
    // a change of settings). Negative: none.
    double settledTime = -1.0;
    float settledEased = 0.0f;

    // The target or the owner is gone: nothing of them may be touched, not even by a callback.
    bool AnchorGone() const { return (hasTarget && target.expired()) || (hasOwner && owner.expired()); }
    // Something ends it with the life it calls back into.
    bool Anchored() const { return hasTarget || hasOwner || held; }
    virtual bool CallsBack() const { return userAccess || onComplete || onUpdate || onKill; }
    // Ends it where it is, without callbacks (its owner is going away).
    void Drop() { killed = true; }
    // True when it was dropped because its target or owner went (a callback may destroy them).
    bool DropIfAnchorGone() {
        if (!killed && AnchorGone()) killed = true;
        return killed;
    }
    int LoopCount() const { return loops < 0 ? -1 : std::max(loops, 1); }
    double TotalTime() const {
        return LoopCount() < 0 ? std::numeric_limits<double>::infinity() : delay + double(duration) * LoopCount();
    }

    // Moves to `time` (since it was made, delay included), applies the value and raises the
    // update and, once, the complete callback.
    void GoTo(double time);
    // Whether GoTo(time) would do nothing at all: again at the time of the last step, with
    // its target and owner there, nothing to call back and what it would write there already
    // (an entry waiting for its turn in a looping sequence).
    bool Settled(double time) const { return time == settledTime && !onUpdate && !AnchorGone() && holds(settledEased); }
    void Complete();
    void Kill(bool complete);
    void Restart();
    static void call(const std::function<void()>& callback);

    // The start values are taken when the tween first runs.
    virtual void begin() {}
    // The value at eased progress p.
    virtual void apply(float p) = 0;
    // Whether apply(p) would change nothing, as what it writes is there already. Only a kind
    // that can tell says yes.
    virtual bool holds(float) const { return false; }
    // From now on, run from the end value back to the current one.
    virtual void makeFrom() {}
    // A sequence finishes its pass and re-arms its entries for the next loop.
    virtual void nextLoop() {}
    virtual void rewind() {}
};

template <typename T>
T Blend(const T& a, const T& b, float p) {
    return a + (b - a) * p;
}
template <>
inline Color Blend(const Color& a, const Color& b, float p) {
    return Color{a.r + (b.r - a.r) * p, a.g + (b.g - a.g) * p, a.b + (b.b - a.b) * p, a.a + (b.a - a.a) * p};
}
template <>
inline Quaternion Blend(const Quaternion& a, const Quaternion& b, float p) {
    return glm::slerp(a, b, p);   // the shortest way
}

// A value blended from where it starts to its end, read and written through Access's
// get() and set().
template <typename T, typename Access>
struct BlendState : TweenState {
    T start{};
    T end{};
    bool fromEnd = false;

    void begin() override {
        if (!fromEnd) start = access().get();
    }
    void makeFrom() override {
        if (started) return;
        fromEnd = true;
        start = end;
        end = access().get();
        access().set(start);
    }
    void apply(float p) override { access().set(Blend(start, end, p)); }

private:
    Access& access() { return static_cast<Access&>(*this); }
};

template <typename T>
struct ValueState final : BlendState<T, ValueState<T>> {
    // A number is handed over by value, as the caller's setter takes it.
    using Setter = std::function<void(std::conditional_t<std::is_same_v<T, float>, float, const T&>)>;
    std::function<T()> get;
    Setter set;
};

// A material's colour or float property, written straight into the material: its stored
// value is looked up by name once, at the first write, and stays put while the material
// lives (its properties are never removed). The material is also the target, so the tween
// ends with it; until then every read and write sees it alive.
template <typename T>
struct MaterialState final : BlendState<T, MaterialState<T>> {
    std::weak_ptr<Material> material;
    Material* raw = nullptr;   // the same material, valid while `material` has not expired
    std::string property;
    T* slot = nullptr;

    T get() const {
        if (material.expired()) return T{};
        if constexpr (std::is_same_v<T, float>)
            return raw->GetFloat(property);
        else
            return raw->GetColor(property);
    }
    void set(const T& value) {
        if (material.expired()) return;
        if (!slot) {
            if constexpr (std::is_same_v<T, float>)
                slot = &raw->FloatSlot(property);
            else
                slot = &raw->ColorSlot(property);
        }
        *slot = value;
    }
    bool holds(float p) const override {
        if (!slot || material.expired()) return false;
        const T value = Blend(this->start, this->end, p);
        return std::memcmp(slot, &value, sizeof(T)) == 0;   // to the bit: -0 and 0, NaNs
    }
};

struct PathState final : TweenState {
    std::function<void(const Vector3&)> set;
    std::vector<Vector3> samples;     // along the curve
    std::vector<float> lengths;       // distance from the start to each sample
    void apply(float p) override;
};

struct CallState final : TweenState {
    void apply(float) override {}
};

struct SequenceState final : TweenState {
    // A timeline runs evenly unless eased as a whole.
    SequenceState() { ease = Ease::Linear; }

    struct Entry {
        double at = 0.0;
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Entry> entries;
    double lastStart = 0.0;

    bool Adopt(const std::shared_ptr<TweenState>& tween);
    void Add(double at, std::shared_ptr<TweenState> tween);
    void AddCallback(double at, std::function<void()> callback);
    void Extend(double end) { duration = std::max(duration, static_cast<float>(end)); }

    bool CallsBack() const override;
    void apply(float p) override;
    void nextLoop() override;
    void rewind() override;
};

// Whether two lifetime tokens are the same life (also after it has ended).
inline bool SameLife(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace platform::motion_detail

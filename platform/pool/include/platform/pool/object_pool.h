#pragma once
// A pool of scene objects made from one template under one container (coins, HUD rows,
// pop-ups...). Its owner fills it once when it starts; from then on nothing is made or
// destroyed, objects are only taken and given back:
//
//   void CoinSpawner::Initialize() { _coins.Fill(_engine, "Coin", coinsContainer, 200); }
//   if (SceneObject* coin = _coins.Take([&](SceneObject& c) { place(c); })) ...
//   _coins.Return(coin);
//
// An object is free while it is inactive. A request takes the first free object in pool
// order and activates it; a request that finds none is dropped (Take gives null), and one
// for several is cut to the free ones. Giving an object back deactivates it, which stops
// its routines, and drops its tweens and timers without their callbacks, so nothing from
// an earlier use calls into a later one (taking an object does the same first, for one
// switched off without being given back).
//
// Growth is opt-in: a pool filled with PoolGrowth::OnDemand makes one more object when a
// request finds none free (placed last in pool order, never destroyed by the pool). Only
// pools whose size the data cannot bound ask for it.
#include "platform/scene/scene_object.h"
#include "platform/scene/weak.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

enum class PoolGrowth {
    Fixed,      // the filled count is all there is
    OnDemand,   // a request that finds none free makes one more
};

class ObjectPool {
public:
    using Configure = std::function<void(SceneObject&)>;

    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Makes `count` objects of the template, inactive, under `container` (nothing of them
    // runs until they are first taken). Once only: a second fill, an unknown template or a
    // negative count is an error and changes nothing.
    bool Fill(Engine& engine, std::string_view templateName, SceneObject& container, int count,
              PoolGrowth growth = PoolGrowth::Fixed);
    bool Filled() const { return _engine != nullptr; }

    // The first free object in pool order, activated after `configure` ran on it while it
    // was still inactive; null when none is free (and the pool may not grow).
    SceneObject* Take(const Configure& configure = {});
    // Up to `count` objects, the first free ones in pool order.
    std::vector<SceneObject*> Take(int count, const Configure& configure = {});
    // The same, handing out a component of the taken object's root.
    template <typename T>
    T* TakeComponent(const Configure& configure = {});

    // Back to the pool. An object the pool did not make is an error and stays as it is.
    void Return(SceneObject& object);
    void ReturnAll();

    size_t Size() const;        // objects alive in the pool
    size_t FreeCount() const;
    // In pool order.
    std::vector<SceneObject*> Objects() const;
    // The first object in pool order that `match` holds for (null when none), with no list made.
    template <typename Match>
    SceneObject* Find(Match&& match) const;

private:
    bool grow();
    void quiet(SceneObject& root) const;
    bool owns(const SceneObject& object) const;

    Engine* _engine = nullptr;
    std::string _template;
    Weak<SceneObject> _container;
    PoolGrowth _growth = PoolGrowth::Fixed;
    std::vector<Weak<SceneObject>> _objects;
};

template <typename T>
T* ObjectPool::TakeComponent(const Configure& configure) {
    SceneObject* object = Take(configure);
    return object ? object->GetComponent<T>() : nullptr;
}

template <typename Match>
SceneObject* ObjectPool::Find(Match&& match) const {
    for (const auto& o : _objects)
        if (SceneObject* object = o.Get(); object && match(*object)) return object;
    return nullptr;
}

}  // namespace platform

/*
 * Hands out scene objects by using each object's own active flag as the record of what is free, so
 * there is no separate free list to keep in step. Fill stores where objects come from and go, then
 * grow builds them one by one. Take and Return both pass an object through quiet, so tweens and
 * timers left from one use are gone before the next begins.
 */
#include "platform/pool/object_pool.h"

#include "platform/motion/timers.h"
#include "platform/motion/tweens.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"

#include <algorithm>

namespace platform {

bool ObjectPool::Fill(Engine& engine, std::string_view templateName, SceneObject& container, int count, PoolGrowth growth) {
    if (_engine) {
        Log::Error("ERROR#Pool: the pool of \"{}\" is filled already; it is filled once", _template);
        return false;
    }
    if (count < 0 || !engine.GetTemplates().Has(templateName)) {
        Log::Error("ERROR#Pool: cannot fill a pool with {} of \"{}\"", count, templateName);
        return false;
    }
    // These four are set before the loop because grow reads the engine, template and container; a
    // set _engine also marks the pool as filled.
    _engine = &engine;
    _template = std::string(templateName);
    _container = Weak<SceneObject>(&container);
    _growth = growth;
    _objects.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        if (!grow()) break;
    return true;
}

bool ObjectPool::grow() {
    SceneObject* container = _container.Get();
    Scene* scene = container ? container->GetScene() : nullptr;
    std::unique_ptr<SceneObject> tree = _engine->GetTemplates().Build(_template);
    if (!scene || !tree) {
        Log::Error("ERROR#Pool: no more objects of \"{}\": its container is gone", _template);
        return false;
    }
    // Inactive before it goes live: it wakes when it is first taken.
    tree->SetActive(false);
    // The pool keeps only a weak reference. Appending at the back fixes the pool order and lets
    // Take pick up a new object with back().
    _objects.push_back(Weak<SceneObject>(&scene->Adopt(std::move(tree), container)));
    return true;
}

// Compares addresses of the roots only, so a child of a pooled object does not count. An expired
// entry yields null and matches nothing.
bool ObjectPool::owns(const SceneObject& object) const {
    return std::any_of(_objects.begin(), _objects.end(), [&](const Weak<SceneObject>& o) { return o.Get() == &object; });
}

// Tweens and timers can be tied to an object or to one of its components, so both are dropped
// throughout the tree.
void ObjectPool::quiet(SceneObject& root) const {
    auto* tweens = _engine->Module<Tweens>();
    auto* timers = _engine->Module<Timers>();
    ForEachInTree(root, [&](SceneObject& o) {
        if (tweens) tweens->Drop(o);
        if (timers) timers->Drop(o);
        for (const auto& c : o.Components()) {
            if (tweens) tweens->Drop(*c);
            if (timers) timers->Drop(*c);
        }
    });
}

SceneObject* ObjectPool::Take(const Configure& configure) {
    if (!_engine) {
        Log::Error("ERROR#Pool: a request to a pool that was never filled");
        return nullptr;
    }
    // Objects are never destroyed through the pool: one that is gone was destroyed by
    // someone else, and the pool is that much smaller.
    const size_t before = _objects.size();
    // Must come before the search below, which dereferences every entry without a check.
    std::erase_if(_objects, [](const Weak<SceneObject>& o) { return o.Expired() || o->IsPendingDestroy(); });
    if (_objects.size() != before)
        Log::Error("ERROR#Pool: {} object(s) of \"{}\" were destroyed outside the pool", before - _objects.size(), _template);

    SceneObject* found = nullptr;
    for (const auto& weak : _objects)
        if (!weak->ActiveSelf()) {
            found = weak.Get();
            break;
        }
    if (!found && _growth == PoolGrowth::OnDemand && grow()) found = _objects.back().Get();
    if (!found) return nullptr;
    // Quieting before `configure` lets tweens and timers started there survive. The object still
    // counts as free while `configure` runs, so that callback must not take from this pool.
    quiet(*found);
    if (configure) configure(*found);
    found->SetActive(true);
    return found;
}

// Each Take activates its object, so the next search moves past it. Asking a fixed pool for 5 with
// 3 free gives 3; zero or a negative count gives an empty list.
std::vector<SceneObject*> ObjectPool::Take(int count, const Configure& configure) {
    std::vector<SceneObject*> out;
    for (int i = 0; i < count; ++i) {
        SceneObject* o = Take(configure);
        if (!o) break;
        out.push_back(o);
    }
    return out;
}

void ObjectPool::Return(SceneObject& object) {
    if (!owns(object)) {
        Log::Error("ERROR#Pool: {} was not made by the pool of \"{}\"", object.Name(), _template);
        return;
    }
    // Deactivating stops its routines; its tweens and timers end here, uncalled.
    object.SetActive(false);
    // Comes after the deactivation so that anything started during it is dropped too.
    quiet(object);
}

void ObjectPool::ReturnAll() {
    for (const auto& weak : _objects)
        if (SceneObject* o = weak.Get()) Return(*o);
}

// Entries of destroyed objects stay in the list until the next Take clears them, so they are left
// out of the count here.
size_t ObjectPool::Size() const {
    return static_cast<size_t>(std::count_if(_objects.begin(), _objects.end(), [](const auto& o) { return !o.Expired(); }));
}

size_t ObjectPool::FreeCount() const {
    return static_cast<size_t>(
        std::count_if(_objects.begin(), _objects.end(), [](const auto& o) { return o && !o->ActiveSelf(); }));
}

std::vector<SceneObject*> ObjectPool::Objects() const {
    std::vector<SceneObject*> out;
    for (const auto& o : _objects)
        if (o) out.push_back(o.Get());
    return out;
}

}  // namespace platform

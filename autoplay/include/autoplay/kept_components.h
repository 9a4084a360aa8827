#pragma once
// The components of one kind in a scene, found by one walk over its whole tree and kept
// through weak handles, for a caller that asks every frame what a walk would find: Live()
// answers what Scene::FindObjectsOfType<T>() would (those active in the hierarchy, in
// tree order) from the kept handles. The tree is walked again when the kept ones may no
// longer be all there is or no longer stand in that order: another scene, none kept, a
// kept one's parent with more or fewer children (a pool grown), an answer's object or
// one of its parents moved from where the walk found it, a kept one no longer `keep`-ing;
// and every `rescanEvery` asks, for one made under another parent. When the last walk found
// none, the scene is walked again only once something has come into it (or, with `keep`,
// once something came in, was renamed or moved). While nothing in the scene was renamed or
// moved since the kept ones' places were last seen to hold, they still hold, and are not
// looked at again. So `keep` may look at names and places in the tree, nothing else.
//
//   KeptComponents<platform::VirtualJoystick> sticks;
//   auto live = sticks.Live(*engine.ActiveScene());   // first one: the shown stick
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/weak.h"

#include <functional>
#include <utility>
#include <vector>

namespace autoplay {

template <typename T>
class KeptComponents {
public:
    // Only those `keep` holds for (all when empty).
    using Keep = std::function<bool(const T&)>;
    explicit KeptComponents(Keep keep = {}, int rescanEvery = 3600) : _keep(std::move(keep)), _rescanEvery(rescanEvery) {}

    std::vector<T*> Live(platform::Scene& scene) {
        // None in the scene at the last walk, and nothing has come into it since (nor, for
        // the filter, been renamed or moved): none now.
        if (_kept.empty() && sameScene(scene) && (_keep ? scene.Reshapes() == _placesHeld : scene.Arrivals() == _arrivals))
            return {};
        if (!sameScene(scene) || _kept.empty() || ++_asks >= _rescanEvery) rescan(scene);
        else if (scene.Reshapes() != _placesHeld && changedParents()) rescan(scene);
        std::vector<T*> live;
        if (collect(scene, live, scene.Reshapes() == _placesHeld)) return live;
        rescan(scene);
        live.clear();
        collect(scene, live, false);
        return live;
    }

private:
    using Place = std::vector<std::pair<const platform::SceneObject*, int>>;   // (parent, index) up to the root
    struct Kept {
        platform::Weak<T> component;
        Place place;
    };

    // False when an answer stands elsewhere than the walk found it, or is no longer kept;
    // `held`: the places (and names) are known to be as they were.
    bool collect(const platform::Scene& scene, std::vector<T*>& live, bool held) {
        for (const Kept& kept : _kept) {
            T* t = kept.component.Get();
            if (!t || t->IsDestroyed() || t->Object().GetScene() != &scene || !t->Object().ActiveInHierarchy()) continue;
            if (!held && (!inPlace(scene, t->Object(), kept.place) || (_keep && !_keep(*t)))) return false;
            live.push_back(t);
        }
        _placesHeld = scene.Reshapes();
        return true;
    }

    static Place placeOf(const platform::SceneObject& object) {
        Place place;
        for (const platform::SceneObject* at = &object; at; at = at->Parent()) place.emplace_back(at->Parent(), at->SiblingIndex());
        return place;
    }

    static bool inPlace(const platform::Scene& scene, const platform::SceneObject& object, const Place& place) {
        const platform::SceneObject* at = &object;
        for (const auto& [parent, index] : place) {
            if (!at || at->Parent() != parent) return false;
            const auto& roots = scene.Roots();
            const platform::SceneObject* there =
                parent ? parent->Child(static_cast<size_t>(index))
                       : (static_cast<size_t>(index) < roots.size() ? roots[static_cast<size_t>(index)].get() : nullptr);
            if (there != at) return false;
            at = parent;
        }
        return at == nullptr;
    }

    // A scene made later at the same address has other roots: the kept first root is gone.
    bool sameScene(const platform::Scene& scene) const {
        return &scene == _scene && !scene.Roots().empty() && _firstRoot == scene.Roots().front().get();
    }

    bool changedParents() const {
        for (const auto& [parent, children] : _parents)
            if (!parent || parent->ChildCount() != children) return true;
        return _rootsKept && _scene->Roots().size() != _roots;
    }

    void rescan(platform::Scene& scene) {
        _asks = 0;
        _scene = &scene;
        _firstRoot = scene.Roots().empty() ? nullptr : scene.Roots().front().get();
        _roots = scene.Roots().size();
        _arrivals = scene.Arrivals();
        _placesHeld = scene.Reshapes();
        _rootsKept = false;
        _kept.clear();
        _parents.clear();
        for (T* t : scene.FindObjectsOfType<T>(true)) {
            if (_keep && !_keep(*t)) continue;
            platform::SceneObject* parent = t->Object().Parent();
            _kept.push_back({t, placeOf(t->Object())});
            if (!parent) _rootsKept = true;
            else if (_parents.empty() || _parents.back().first != parent) _parents.emplace_back(parent, parent->ChildCount());
        }
    }

    Keep _keep;
    int _rescanEvery;
    int _asks = 0;
    const platform::Scene* _scene = nullptr;
    platform::Weak<platform::SceneObject> _firstRoot;
    size_t _roots = 0;
    uint64_t _arrivals = 0;   // the scene's count of arrivals at the last walk
    uint64_t _placesHeld = 0;   // its count of reshapes when the kept places were last seen to hold
    bool _rootsKept = false;
    std::vector<Kept> _kept;
    std::vector<std::pair<platform::Weak<platform::SceneObject>, size_t>> _parents;   // each kept one's parent, its children then
};

}  // namespace autoplay

#include "wexmoorly/utils/scene_container_manager.h"

#include "platform/runtime/engine.h"

#include <algorithm>
#include <vector>

namespace Wexmoorly::Utils {

ISceneContainerManager& SceneContainerManager::Instance(platform::Engine& engine) {
    // The instance is looked up in the active scene rather than kept in a static, so a
    // reloaded scene gets a fresh root and nothing outlives its scene.
    platform::Scene* scene = engine.ActiveScene();
    if (!scene) scene = &engine.PersistentScene();
    // A scene holds one instance at most (a second manager removes itself as it wakes), and
    // it is made on a root of its own: the roots are looked at before the whole scene is.
    for (const auto& root : scene->Roots())
        if (auto* manager = root->GetComponent<SceneContainerManager>(); manager && manager->_isInstance) return *manager;
    for (auto* manager : scene->FindObjectsOfType<SceneContainerManager>(true))
        if (manager->_isInstance) return *manager;
    platform::SceneObject& root = scene->CreateObject("SceneContainersRoot");
    return root.AddComponent<SceneContainerManager>();
}

void SceneContainerManager::Awake() {
    for (auto* other : GetScene().FindObjectsOfType<SceneContainerManager>(true)) {
        if (other != this && other->_isInstance) {
            GetEngine().Destroy(Object());   // a second manager in one scene removes itself
            return;
        }
    }
    _isInstance = true;
}

void SceneContainerManager::OnDestroy() {
    _isInstance = false;
    _containers.clear();
}

platform::Transform& SceneContainerManager::GetContainer(const std::string& containerPath) {
    if (auto it = _containers.find(containerPath); it != _containers.end() && it->second)
        return it->second->GetTransform();
    // Empty segments (a leading, trailing or doubled '/') name nothing: "/Coins" and
    // "A//B" are "Coins" and "A/B". A path of no segment at all is one unnamed container.
    std::vector<std::string> segments;
    for (size_t start = 0; start <= containerPath.size();) {
        const size_t slash = std::min(containerPath.find('/', start), containerPath.size());
        if (slash > start) segments.push_back(containerPath.substr(start, slash - start));
        start = slash + 1;
    }
    if (segments.empty()) segments.emplace_back();
    std::string prefix;
    for (const std::string& segment : segments) {
        const std::string key = prefix.empty() ? segment : prefix + "/" + segment;
        auto found = _containers.find(key);
        if (found == _containers.end() || !found->second) {
            platform::SceneObject& parent = prefix.empty() ? Object() : *_containers.at(prefix).Get();
            _containers[key] = platform::Weak<platform::SceneObject>(&parent.CreateChild(segment));
        }
        prefix = key;
    }
    if (prefix != containerPath) _containers[containerPath] = _containers.at(prefix);
    return _containers.at(containerPath)->GetTransform();
}

}  // namespace Wexmoorly::Utils

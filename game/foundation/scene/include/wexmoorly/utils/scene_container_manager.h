#pragma once
// Named, empty parent objects for everything spawned at run time ("GroundCont", "Coins"...),
// by '/'-separated path under one root object of the loaded scene.
#include "platform/scene/component.h"
#include "platform/scene/weak.h"

#include <map>
#include <string>

namespace platform {
class Engine;
class SceneObject;
class Transform;
}  // namespace platform

namespace Wexmoorly::Utils {

class ISceneContainerManager {
public:
    virtual ~ISceneContainerManager() = default;
    virtual platform::Transform& GetContainer(const std::string& containerPath) = 0;
};

class SceneContainerManager final : public platform::Component, public ISceneContainerManager {
public:
    // The manager of the engine's active scene, made (on a new "SceneContainersRoot") on
    // first use in each scene. The root belongs to the scene and goes with it.
    static ISceneContainerManager& Instance(platform::Engine& engine);

    platform::Transform& GetContainer(const std::string& containerPath) override;

    void Awake() override;
    void OnDestroy() override;

private:
    // Weak: a container destroyed by someone else is made again on the next request.
    std::map<std::string, platform::Weak<platform::SceneObject>> _containers;
    bool _isInstance = false;
};

}  // namespace Wexmoorly::Utils

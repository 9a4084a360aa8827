#pragma once
// Lifecycle transitions shared by objects, components, scenes and the engine.
namespace platform {

class Component;
class SceneObject;
class Scene;

struct Lifecycle {
    // Injects every component of the tree that has not been injected yet.
    static void InjectTree(SceneObject& root);
    // Awake and OnEnable for each component of the tree that is active in the hierarchy.
    static void EnableTree(SceneObject& root);
    // OnDisable (and routine stop) for each enabled component of the tree.
    static void DisableTree(SceneObject& root);
    // OnDisable and OnDestroy for the whole tree, before it is deleted.
    static void DestroyTree(SceneObject& root);
    // Places the tree in `scene` and marks it live (not live when scene is null, or while it
    // is still being configured).
    static void SetScene(SceneObject& root, Scene* scene, bool live = true);

    static void InjectComponent(Component& c);
    static void EnableComponent(Component& c);
    static void DisableComponent(Component& c);
    static void DestroyComponent(Component& c);
};

}  // namespace platform

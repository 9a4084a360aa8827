#pragma once
// One deformer of a stack: a component beside a DeformerComponentManager that maps the
// working set's positions to new ones. PreModify runs on the main thread and caches what
// Modify needs; Modify may run on a pool worker and reads only those caches and its
// arguments, so a deformer's settings can change freely between updates.
#include "game/deform/mesh_data.h"

#include "platform/scene/component.h"
#include "platform/scene/weak.h"

#include <memory>
#include <mutex>

namespace Ostrivale::Game::Deform {

class DeformerComponent;
class DeformerComponentManager;

// What a deform pass holds on to: the deformer's own lock, and the deformer for as long as
// it lives. A deformer that goes away clears its entry under the lock, so a pass that is
// running on a worker never calls into it again.
class DeformerSlot {
public:
    explicit DeformerSlot(DeformerComponent& deformer) : _deformer(&deformer) {}

    std::mutex& Lock() { return _lock; }
    // Written on the main thread under the lock; a worker reads it under the lock.
    DeformerComponent* Deformer() const { return _deformer; }
    void Retire() {
        std::lock_guard lock(_lock);
        _deformer = nullptr;
    }

private:
    std::mutex _lock;
    DeformerComponent* _deformer;
};

class DeformerComponent : public platform::Component {
public:
    DeformerComponent() : _slot(std::make_shared<DeformerSlot>(*this)) {}
    ~DeformerComponent() override;

    // Takes part in the passes while set.
    bool update = true;

    // The manager on this object, looked up on first use.
    DeformerComponentManager* Manager();

    virtual void PreModify() {}
    virtual MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) = 0;
    virtual void PostModify() {}
    // Whether Modify reads the bounds it is handed. Computing them walks every vertex, so the
    // pass does it only for a deformer that says so; any other is handed empty bounds.
    virtual bool ReadsBounds() const { return false; }

    const std::shared_ptr<DeformerSlot>& Slot() const { return _slot; }

    // Registering with the manager and leaving it; a subclass that overrides these calls them.
    void Awake() override;
    void OnDestroy() override;

private:
    void leaveManager();

    std::shared_ptr<DeformerSlot> _slot;
    platform::Weak<DeformerComponentManager> _manager;
};

}  // namespace Ostrivale::Game::Deform

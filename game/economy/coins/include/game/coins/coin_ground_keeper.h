#pragma once
// Keeps a thrown coin on top of the ground. A coin falls nearly its own size in one physics
// step, and a step that ends with its middle at the ground's surface has it pushed out
// below instead of above: it would sink through the island, out of the hero's reach, with
// its value. Each step the keeper looks down from above the coin; once the coin's middle
// has sunk to the surface it is put back on top with its fall stopped. The world answers a
// look at a coin lying still over unchanged ground from memory, and one whose wanted stretch
// is clear of every piece of ground's bounds at once.
#include "platform/physics/layers.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/component.h"

namespace platform {
class RigidBody;
}

namespace Ostrivale::Game {

class CoinGroundKeeper final : public platform::Component {
public:
    // The radius of the coin's solid body and the layers it must stay above.
    void SetTemplateParts(float bodyRadius, platform::LayerMask groundMask);
    void Inject(platform::PhysicsWorld& physics) { _physics = &physics; }

    void Awake() override;
    void FixedUpdate(float dt) override;

    // Whether a body of `radius` whose middle is at `centreY` has sunk into a surface at
    // `surfaceY` right under it: its middle has come down to within a quarter radius of it.
    static bool HasSunk(float centreY, float surfaceY, float radius) { return centreY < surfaceY + radius * 0.25f; }

private:
    float _bodyRadius = 0.0f;
    platform::LayerMask _groundMask = platform::NoLayers;
    platform::PhysicsWorld* _physics = nullptr;
    platform::RigidBody* _body = nullptr;
};

}  // namespace Ostrivale::Game

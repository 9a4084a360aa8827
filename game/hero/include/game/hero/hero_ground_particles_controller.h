#pragma once
// Pools of dirt throws per shovel model: one plays at the throw moment of each dig cycle,
// left where it happened while the hero walks on.
#include "game/ground/ground_particles.h"
#include "game/settings/game_enums.h"
#include "game/settings/inventory_settings.h"
#include "platform/math/types.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/motion/tween.h"
#include "platform/motion/tweens.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/signal_bus.h"

#include <map>
#include <vector>

namespace Ostrivale::Game {

class HeroGroundParticlesController final : public platform::Component {
public:
    static constexpr int PoolSize = 20;

    void Initialize(const Inventory::ShovelDataCollection& shovelDataCollection);
    void RunNext(int shovelIndex, float amount01, GroundParticlesPosTag posTag, platform::Color colorStart,
                 platform::Color colorEnd, platform::Vector3 angle);

    // Template fields: the dirt anchor per kind of shovel, and where to throw without one.
    void SetPositions(std::map<GroundParticlesPosTag, platform::SceneObject*> positions, platform::SceneObject* fallback);
    // The throws of a shovel model in pool order; empty before its first throw.
    std::vector<GroundParticles*> Pool(int shovelIndex) const;

private:
    void createParticles(int shovelIndex);

    std::map<GroundParticlesPosTag, platform::Weak<platform::SceneObject>> _positions;
    platform::Weak<platform::SceneObject> _fallback;
    // A throw is in its pool's hands while inactive; one that has played out is given back
    // before the next is taken, so the first not playing in pool order is the next.
    std::map<int, platform::ObjectPool> _pool;
    const Inventory::ShovelDataCollection* _shovelDataCollection = nullptr;
    platform::Weak<platform::SceneObject> _cont;
    bool _missingAnchorLogged = false;
};

// A material flash for collected things. The factory looks it up but leaves it
// uninitialised and nothing subscribes the flash, so it changes nothing in play.
class HeroShiningController final : public platform::Component {
public:
    static constexpr float ShineSeconds = 0.4f;

    void Inject(platform::Tweens& tweens) { _tweens = &tweens; }
    void Initialize(platform::SignalBus&) {}
    // Full shine at once, fading back to the start material.
    void OnHeroCollectedSomething();

    // Template fields.
    void SetTemplateParts(platform::MeshRenderer* meshRenderer, platform::MaterialPtr shineMat, platform::MaterialPtr startMat);

private:
    void showBlend(float k);

    platform::Weak<platform::MeshRenderer> _meshRenderer;
    platform::MaterialPtr _shineMat;
    platform::MaterialPtr _startMat;
    platform::Tweens* _tweens = nullptr;
    platform::Tween _seq;
};

}  // namespace Ostrivale::Game

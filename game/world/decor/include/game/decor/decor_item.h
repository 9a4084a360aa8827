#pragma once
// A decor prop (a tree), the root component of a decor template. Its own renderer fades
// to see-through while the hero's decor sensor overlaps the prop's sensor object, and
// back when it no longer does (tweened); its optional ground patch takes the ground
// material of the cell's level so that it blends into the island.
//
// The prop takes the scene bus (with the two decor overlap signals declared) and the
// tweens; its factory the island settings, the island's progress, the engine, the asset
// registry (for the ground materials) and the run's random source (for the template picks).
#include "game/island/island_settings.h"
#include "game/progress/island_progress.h"
#include "game/signals/scene_signals.h"
#include "platform/mesh/asset_registry.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/motion/tween.h"
#include "platform/motion/tweens.h"
#include "platform/runtime/random.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/signal_bus.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace Ostrivale::Game {

class DecorItem final : public platform::Component {
public:
    static constexpr float FadedAlpha = 0.4f;
    static constexpr float FadeSeconds = 0.3f;

    class Factory {
    public:
        Factory(const IslandSettingsCollection& islandSettingsCollection, platform::SignalBus& signalBus,
                const StorageData::IslandProgress& islandProgress, platform::Engine& engine,
                const platform::AssetRegistry& assets, platform::RandomSource& random);

        // A new prop of that kind, initialised for a cell of that ground level (-1: the
        // cell has no ground). Null, with an error, when the island has no template of
        // the kind.
        DecorItem* Create(DecorType decorType, int groundLevel);

    private:
        platform::MaterialPtr groundMaterialFor(const IslandSettings& island, int groundLevel) const;

        const IslandSettingsCollection& _islandSettingsCollection;
        platform::SignalBus& _signalBus;
        const StorageData::IslandProgress& _islandProgress;
        platform::Engine& _engine;
        const platform::AssetRegistry& _assets;
        platform::RandomSource& _random;
    };

    void Inject(platform::SignalBus& signalBus, platform::Tweens& tweens);
    // Gives the patch the ground material, gives the prop a material of its own, and
    // subscribes to the overlap signals.
    void Awake() override;

    // The factory's data: the material of the cell's ground (null: the patch keeps its own).
    void SetGroundMaterial(platform::MaterialPtr groundMaterial) { _groundMaterial = std::move(groundMaterial); }

    // Template fields: the ground patch (optional), the prop's own renderer, and the
    // object the hero's decor sensor reports.
    void SetTemplateParts(platform::MeshRenderer* ground, platform::MeshRenderer* decor, platform::SceneObject* decorCollider);

    platform::MeshRenderer* GroundPatch() const { return _ground.Get(); }
    platform::MeshRenderer* DecorRenderer() const { return _decor.Get(); }
    platform::SceneObject* DecorCollider() const { return _decorCollider.Get(); }
    // The prop's colour when it was made, the colour it fades back to.
    platform::Color StartColor() const { return _startColor; }

private:
    void onOverlapHero(const Signals::SignalDecorOverlapHero& signal);
    void onNotOverlapHero(const Signals::SignalDecorNotOverlapHero& signal);
    // Cuts a running fade short and fades from the current colour to `target`.
    void fadeTo(platform::Color target);

    platform::Weak<platform::MeshRenderer> _ground;
    platform::Weak<platform::MeshRenderer> _decor;
    platform::Weak<platform::SceneObject> _decorCollider;
    platform::SignalBus* _signalBus = nullptr;
    platform::Tweens* _tweens = nullptr;
    platform::MaterialPtr _groundMaterial;
    platform::Color _startColor{};
    platform::OwnedTween _fade;   // ends with the prop
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game

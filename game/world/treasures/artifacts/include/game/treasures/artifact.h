#pragma once
// An artifact buried in the island's ground; dug out, it is carried to the artifact
// stall and sold. Its saved entry is marked dug out only when it is sold, so one dug out
// but unsold when the game was saved lies buried again on the next visit.
#include "game/balance/balance_economy.h"
#include "game/progress/island_progress.h"
#include "game/signals/scene_signals.h"
#include "game/treasures/treasure_base.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/motion/tweens.h"
#include "platform/runtime/random.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/event.h"
#include "platform/signals/signal_bus.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <string_view>

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

class Artifact final : public Ostrivale::Game::CellTreasure {
public:
    enum class ArtifactState : std::int32_t { Unknown = 0, UnderGround = 1, DugOut = 5, InHands = 8, Sold = 9 };

    static constexpr std::string_view DissolvePropertyName = "_DissolveValue";
    static constexpr float DissolveSeconds = 0.8f;

    explicit Artifact(std::string name = "NAME", int level = -1,
                      Ostrivale::Game::TreasureSize size = Ostrivale::Game::TreasureSize::OneCell)
        : CellTreasure(std::move(name), level), _treasureSize(size) {}

    Ostrivale::Game::TreasureType TreasureType() const override { return Ostrivale::Game::TreasureType::Artifact; }
    Ostrivale::Game::TreasureSize TreasureSize() const override { return _treasureSize; }

    struct Layout {
        platform::MeshRenderer* Renderer = nullptr;
        platform::SceneObject* CommonRoot = nullptr;
        platform::SceneObject* InHandsRoot = nullptr;
        platform::ui::Text* NameText = nullptr;   // optional
        platform::ui::Text* LevelText = nullptr;  // optional
    };
    void SetTemplateParts(const Layout& layout);

    void Inject(platform::SignalBus& signalBus, const Ostrivale::Game::BalanceEconomy& balanceEconomy,
                Ostrivale::Game::StorageData::IslandProgress& islandProgress, platform::Tweens& tweens,
                platform::RandomSource& random);
    // Fills the labels, lies under ground, takes a material of its own and listens for the
    // hero entering an artifact stall.
    void Awake() override;

    ArtifactState State() const { return _state; }
    // Shows the root of the state; sold, it is marked in the saved treasures at once and
    // dissolves, then goes. Raises OnStateChanged every time, also for a repeated state.
    void SetState(ArtifactState state);

    // The sale value: the level's average reward spread by r in [-0.5, 0.5] (+-5 %), r and
    // the factor in single precision, the product in double, three leading digits, halves to even.
    static double SalePrice(double reward, float r);

    platform::Event<> OnStateChanged;
    // Just before a sold artifact's object is destroyed (at the frame's end).
    platform::Event<Artifact&> OnBeforeDestroyArtifact;

    // Makes an artifact from its template on a cell, placed and parented before it wakes.
    class Factory {
    public:
        // The balance is taken so that it is made before the placement: on an island's
        // first visit it must find no treasure entries yet.
        Factory(platform::Engine& engine, const Ostrivale::Game::BalanceEconomy& balance)
            : _engine(engine), _balance(balance) {}
        // Null, with an error, when the template is missing or holds no artifact.
        Artifact* Create(std::string_view templateName, platform::Vector2Int cell, platform::SceneObject* parent,
                         platform::Vector3 worldPosition);

    private:
        platform::Engine& _engine;
        [[maybe_unused]] const Ostrivale::Game::BalanceEconomy& _balance;
    };

private:
    void onHeroInArtifactSellingZone(const Ostrivale::Game::Signals::SignalHeroInArtifactStallZone& signal);
    void startSoldSequence();

    Ostrivale::Game::TreasureSize _treasureSize;
    platform::SignalBus* _signalBus = nullptr;
    const Ostrivale::Game::BalanceEconomy* _balanceEconomy = nullptr;
    Ostrivale::Game::StorageData::IslandProgress* _islandProgress = nullptr;
    platform::Tweens* _tweens = nullptr;
    platform::RandomSource* _random = nullptr;

    platform::Weak<platform::MeshRenderer> _renderer;
    platform::Weak<platform::SceneObject> _commonRoot;
    platform::Weak<platform::SceneObject> _inHandsRoot;
    platform::Weak<platform::ui::Text> _nameText;
    platform::Weak<platform::ui::Text> _levelText;

    ArtifactState _state = ArtifactState::Unknown;
    platform::Connections _connections;
};

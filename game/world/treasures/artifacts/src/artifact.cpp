/*
 * Runs an artifact from waking under ground to its sale and removal. SetState is the centre: it
 * switches the visible root, starts the sale sequence when the state is Sold, and tells listeners.
 * A stall signal received while the artifact is in hands sets Sold, then prices the artifact and
 * fires the sale signals. The object itself goes later, when the dissolve sequence completes.
 */
#include "game/treasures/artifact.h"

#include "game/signals/project_signals.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/material.h"
#include "platform/scene/scene_object.h"
#include "game/treasures/treasure_instantiate.h"
#include "wexmoorly/utils/number_rounder.h"

#include <string>

using Ostrivale::Game::TreasureBase;
namespace Signals = Ostrivale::Game::Signals;

void Artifact::SetTemplateParts(const Layout& layout) {
    _renderer = layout.Renderer;
    _commonRoot = layout.CommonRoot;
    _inHandsRoot = layout.InHandsRoot;
    _nameText = layout.NameText;
    _levelText = layout.LevelText;
}

// Must run before Awake, which subscribes through the signal bus. The services are kept by address
// and must outlive the artifact.
void Artifact::Inject(platform::SignalBus& signalBus, const Ostrivale::Game::BalanceEconomy& balanceEconomy,
                      Ostrivale::Game::StorageData::IslandProgress& islandProgress, platform::Tweens& tweens,
                      platform::RandomSource& random) {
    _signalBus = &signalBus;
    _balanceEconomy = &balanceEconomy;
    _islandProgress = &islandProgress;
    _tweens = &tweens;
    _random = &random;
}

void Artifact::Awake() {
    if (auto* text = _nameText.Get()) text->SetText(Name());
    if (auto* text = _levelText.Get()) {
        text->SetText("<color=" + std::string(TreasureBase::GetTreasureGroupColorByLevel(Level())) + ">" +
                      std::string(TreasureBase::GetTreasureGroupNameByLevel(Level())));
    }
    SetState(ArtifactState::UnderGround);
    // The dissolve animates a property of the material itself, so without a clone a sale would
    // fade everything else drawn with the shared one.
    if (auto* renderer = _renderer.Get(); renderer && renderer->SharedMaterial())
        renderer->SetSharedMaterial(renderer->SharedMaterial()->Clone(renderer->SharedMaterial()->Name()));
    _connections += _signalBus->Subscribe<Signals::SignalHeroInArtifactStallZone>(
        [this](const Signals::SignalHeroInArtifactStallZone& s) { onHeroInArtifactSellingZone(s); });
}

void Artifact::SetState(ArtifactState state) {
    _state = state;
    // Sold keeps the in-hands root showing, so the dissolve plays on the model the hero was
    // carrying.
    const bool carried = state == ArtifactState::InHands || state == ArtifactState::Sold;
    if (auto* root = _commonRoot.Get()) root->SetActive(!carried);
    if (auto* root = _inHandsRoot.Get()) root->SetActive(carried);
    // Comes before the event, so listeners to a sale already find the saved entry marked as dug
    // out.
    if (state == ArtifactState::Sold) startSoldSequence();
    OnStateChanged.Invoke();
}

void Artifact::startSoldSequence() {
    platform::Sequence sequence = _tweens->NewSequence();
    const std::string property(DissolvePropertyName);
    // Without a renderer, a material or the property no tween is appended; the entry is still
    // marked and the completion handler still set.
    if (auto* renderer = _renderer.Get(); renderer && renderer->SharedMaterial() && renderer->SharedMaterial()->HasFloat(property)) {
        sequence.Append(_tweens->MaterialFloat(renderer->SharedMaterial(), property, 1.0f, DissolveSeconds)
                            .SetEase(platform::Ease::OutSine));
    }
    _islandProgress->TreasureProgress().MarkAsDugOut(CellPosition());
    // Owned by the artifact: a scene unloaded during the dissolve ends it quietly.
    sequence.SetOwner(*this);
    sequence.OnComplete([this] {
        platform::Engine& engine = *Object().GetEngine();
        // Taken before the event, since a handler may destroy the artifact. The check after it
        // then avoids touching a dead object or destroying one already queued.
        const platform::Weak<Artifact> self(this);
        // Every handler is handed a live artifact, even after one of them destroyed it.
        engine.HoldImmediateDestroys();
        OnBeforeDestroyArtifact.Invoke(*this);
        // At the frame's end: whoever handles this frame's signals still finds the artifact.
        if (self && !self->Object().IsPendingDestroy()) engine.Destroy(self->Object());
        engine.ReleaseImmediateDestroys();
    });
}

double Artifact::SalePrice(double reward, float r) {
    // r in [-0.5, 0.5] gives a factor from 0.95 to 1.05. A reward of 1234 with r = 0.5 comes to
    // about 1295.7, which rounds to 1300.
    const float factor = 1.0f + r * 0.1f;
    return Wexmoorly::Utils::NumberRounder::Round(reward * static_cast<double>(factor), 3,
                                                  Wexmoorly::Utils::NumberRounder::RoundType::Round);
}

void Artifact::onHeroInArtifactSellingZone(const Signals::SignalHeroInArtifactStallZone& signal) {
    // Buried, dropped or already sold artifacts ignore the stall. As the next line leaves InHands,
    // a second stall signal cannot pay for the same artifact again.
    if (_state != ArtifactState::InHands) return;
    SetState(ArtifactState::Sold);
    const float r = _random->Range(-0.5f, 0.5f);
    const double price = SalePrice(_balanceEconomy->GetRewardOfArtifact(Level()), r);
    // The price goes out with the stall's id, so listeners can tell which stall made the sale; the
    // next signal carries only the level.
    _signalBus->Fire(Signals::SignalArtifactHasSold(price, signal.StallId));
    _signalBus->Fire(Signals::SignalSellArtifact(Level()));
    _signalBus->Fire(Ostrivale::Game::Other::SignalHapticFine{});
}

// InstantiateTreasure does the making and placing; the last argument is the error tag for this
// kind of treasure.
Artifact* Artifact::Factory::Create(std::string_view templateName, platform::Vector2Int cell,
                                    platform::SceneObject* parent, platform::Vector3 worldPosition) {
    return Ostrivale::Game::InstantiateTreasure<Artifact>(_engine, templateName, cell, parent, worldPosition,
                                                          "ERROR#art1notanartifact");
}

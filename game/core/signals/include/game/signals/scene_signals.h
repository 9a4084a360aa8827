#pragma once
// Signals of the game scene's bus: declared anew with every game scene. Scene objects and
// transforms in payloads are only valid while the signal is being delivered.
#include "game/settings/game_enums.h"
#include "platform/math/types.h"
#include "platform/scene/material.h"

#include <functional>
#include <vector>

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace Ostrivale::Game {
class ArtifactPickUpController;
class Chest;
}  // namespace Ostrivale::Game

namespace Ostrivale::Game::Signals {

using platform::SceneObject;
using platform::Transform;
using platform::Vector3;
using platform::Vector2Int;

struct SignalTryDigging {
    SignalTryDigging(Vector3 worldPostion = {}, float radius = 0, float strength = 0, float fallOff = 0,
                     std::vector<SceneObject*> groundsToDig = {})
        : WorldPostion(worldPostion), Radius(radius), Strength(strength), FallOff(fallOff), GroundsToDig(std::move(groundsToDig)) {}
    const Vector3 WorldPostion;
    const float Radius;
    const float Strength;
    const float FallOff;
    const std::vector<SceneObject*> GroundsToDig;
};

struct SignalHeroInUnlockZone {
    SignalHeroInUnlockZone(SceneObject* unlockZoneCollider = nullptr, Transform* heroCoinStartPos = nullptr)
        : UnlockZoneCollider(unlockZoneCollider), HeroCoinStartPos(heroCoinStartPos) {}
    SceneObject* const UnlockZoneCollider;
    Transform* const HeroCoinStartPos;
};

struct SignalHeroOutUnlockZone {
    explicit SignalHeroOutUnlockZone(SceneObject* unlockZoneCollider = nullptr) : UnlockZoneCollider(unlockZoneCollider) {}
    SceneObject* const UnlockZoneCollider;
};

struct SignalUnlockedBridge {
    explicit SignalUnlockedBridge(Vector2Int pos = {}) : Pos(pos) {}
    const Vector2Int Pos;
};

struct SignalHeroInZoneGemBox {
    explicit SignalHeroInZoneGemBox(SceneObject* gemBoxCollier = nullptr) : GemBoxCollier(gemBoxCollier) {}
    SceneObject* const GemBoxCollier;
};

struct SignalCollectedGems {
    // Level comes first in the constructor, Amount first in the record.
    SignalCollectedGems(int level = 0, int amount = 0) : Amount(amount), Level(level) {}
    const int Amount;
    const int Level;
};

struct SignalHeroInStallZone {
    explicit SignalHeroInStallZone(SceneObject* stallZoneCollider = nullptr) : StallZoneCollider(stallZoneCollider) {}
    SceneObject* const StallZoneCollider;
};

struct SignalHeroOutStallZone {
    explicit SignalHeroOutStallZone(SceneObject* stallZoneCollider = nullptr) : StallZoneCollider(stallZoneCollider) {}
    SceneObject* const StallZoneCollider;
};

struct SignalDecorOverlapHero {
    explicit SignalDecorOverlapHero(SceneObject* decorCollider = nullptr) : DecorCollider(decorCollider) {}
    SceneObject* const DecorCollider;
};

struct SignalDecorNotOverlapHero {
    explicit SignalDecorNotOverlapHero(SceneObject* decorCollider = nullptr) : DecorCollider(decorCollider) {}
    SceneObject* const DecorCollider;
};

struct SignalHeroCollectCoin {
    SignalHeroCollectCoin(SceneObject* coinCollider = nullptr, Transform* heroPos = nullptr)
        : CoinCollider(coinCollider), HeroPos(heroPos) {}
    SceneObject* const CoinCollider;
    Transform* const HeroPos;
};

struct SignalRequestToSpawnCoinCircle {
    SignalRequestToSpawnCoinCircle(double value = 0, Vector3 worldPosition = {}) : Value(value), WorldPosition(worldPosition) {}
    const double Value;
    const Vector3 WorldPosition;
};

struct SignalRequestToSpawnCoinsInDirection {
    SignalRequestToSpawnCoinsInDirection(double value = 0, Vector3 worldPosition = {}, Vector3 direction = {})
        : Value(value), WorldPosition(worldPosition), Direction(direction) {}
    const double Value;
    const Vector3 WorldPosition;
    const Vector3 Direction;
};

struct SignalHeroCollectedSomething {};

struct SignalRequestToSetGroundMaterial {
    using Setter = std::function<void(const platform::MaterialPtr&)>;
    // The position comes first in the constructor, the callback first in the record.
    SignalRequestToSetGroundMaterial(Vector3 worldPosition = {}, Setter setMat = {})
        : SetMaterial(std::move(setMat)), WorldPosition(worldPosition) {}
    Setter SetMaterial;   // the one field a handler may call: it answers with the material
    const Vector3 WorldPosition;
};

struct SignalRequestToPickUpArtifact {
    explicit SignalRequestToPickUpArtifact(ArtifactPickUpController* artifact = nullptr) : Artifact(artifact) {}
    ArtifactPickUpController* const Artifact;
};

struct SignalHeroInArtifactStallZone {
    explicit SignalHeroInArtifactStallZone(int stallId = 0) : StallId(stallId) {}
    const int StallId;   // stall index + island-part index x 100
};

struct SignalArtifactHasSold {
    SignalArtifactHasSold(double value = 0, int stallId = 0) : Value(value), StallId(stallId) {}
    const double Value;
    const int StallId;
};

struct SignalHeroInTreasureZone {
    explicit SignalHeroInTreasureZone(SceneObject* treasureZoneCollider = nullptr) : TreasureZoneCollider(treasureZoneCollider) {}
    SceneObject* const TreasureZoneCollider;
};

struct SignalHeroOutTreasureZone {
    explicit SignalHeroOutTreasureZone(SceneObject* treasureZoneCollider = nullptr) : TreasureZoneCollider(treasureZoneCollider) {}
    SceneObject* const TreasureZoneCollider;
};

struct SignalUIWindowShown {};
struct SignalUIAllWindowsHidden {};

// Declared at run time by the chest manager of each game scene.
struct SignalChestWasPickedUp {
    explicit SignalChestWasPickedUp(Game::Chest* chest = nullptr) : Chest(chest) {}
    Game::Chest* const Chest;
};

}  // namespace Ostrivale::Game::Signals

namespace Ostrivale::Game {

// Coin-flow requests; the coin flow manager names them as its own nested types.
struct CoinFlowRequestToRunFlowSignal {
    CoinFlowRequestToRunFlowSignal(platform::Transform* startPos = nullptr, platform::Transform* endPos = nullptr, float time = 0)
        : StartPos(startPos), EndPos(endPos), Time(time) {}
    platform::Transform* const StartPos;
    platform::Transform* const EndPos;
    const float Time;
};
struct CoinFlowRequestToStopFlowSignal {};

}  // namespace Ostrivale::Game

namespace Ostrivale::Game::Boosters {

struct RequestToLaunchBoosterSignal {
    explicit RequestToLaunchBoosterSignal(Boosters::BoosterTag boosterTag = Boosters::BoosterTag::Unknown) : BoosterTag(boosterTag) {}
    const Boosters::BoosterTag BoosterTag;
};

}  // namespace Ostrivale::Game::Boosters

namespace Ostrivale::Game::Other {

// Declared by the haptic manager when it initialises.
struct SignalHapticLight {};
struct SignalHapticFine {};
struct SignalHapticBad {};

}  // namespace Ostrivale::Game::Other

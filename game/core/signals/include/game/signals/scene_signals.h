#pragma once
// Signals of the game scene's bus: declared anew with every game scene. Scene objects,
// transforms and components in payloads are weak handles, so a handler may keep them: they
// report when their target is gone.
#include "game/settings/game_enums.h"
#include "platform/math/types.h"
#include "platform/scene/material.h"
#include "platform/scene/weak.h"

#include <functional>
#include <iterator>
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
    using Grounds = std::vector<platform::Weak<SceneObject>>;
    // The grounds may come as any list of objects (what a sensor reports, a braced list).
    template <typename List = Grounds>
    SignalTryDigging(Vector3 worldPostion = {}, float radius = 0, float strength = 0, float fallOff = 0,
                     const List& groundsToDig = {})
        : WorldPostion(worldPostion), Radius(radius), Strength(strength), FallOff(fallOff),
          GroundsToDig(std::begin(groundsToDig), std::end(groundsToDig)) {}
    const Vector3 WorldPostion;
    const float Radius;
    const float Strength;
    const float FallOff;
    const Grounds GroundsToDig;
};

struct SignalHeroInUnlockZone {
    SignalHeroInUnlockZone(platform::Weak<SceneObject> unlockZoneCollider = {}, platform::Weak<Transform> heroCoinStartPos = {})
        : UnlockZoneCollider(unlockZoneCollider), HeroCoinStartPos(heroCoinStartPos) {}
    const platform::Weak<SceneObject> UnlockZoneCollider;
    const platform::Weak<Transform> HeroCoinStartPos;
};

struct SignalHeroOutUnlockZone {
    explicit SignalHeroOutUnlockZone(platform::Weak<SceneObject> unlockZoneCollider = {}) : UnlockZoneCollider(unlockZoneCollider) {}
    const platform::Weak<SceneObject> UnlockZoneCollider;
};

struct SignalUnlockedBridge {
    explicit SignalUnlockedBridge(Vector2Int pos = {}) : Pos(pos) {}
    const Vector2Int Pos;
};

struct SignalHeroInZoneGemBox {
    explicit SignalHeroInZoneGemBox(platform::Weak<SceneObject> gemBoxCollier = {}) : GemBoxCollier(gemBoxCollier) {}
    const platform::Weak<SceneObject> GemBoxCollier;
};

struct SignalCollectedGems {
    // Level comes first in the constructor, Amount first in the record.
    SignalCollectedGems(int level = 0, int amount = 0) : Amount(amount), Level(level) {}
    const int Amount;
    const int Level;
};

struct SignalHeroInStallZone {
    explicit SignalHeroInStallZone(platform::Weak<SceneObject> stallZoneCollider = {}) : StallZoneCollider(stallZoneCollider) {}
    const platform::Weak<SceneObject> StallZoneCollider;
};

struct SignalHeroOutStallZone {
    explicit SignalHeroOutStallZone(platform::Weak<SceneObject> stallZoneCollider = {}) : StallZoneCollider(stallZoneCollider) {}
    const platform::Weak<SceneObject> StallZoneCollider;
};

struct SignalDecorOverlapHero {
    explicit SignalDecorOverlapHero(platform::Weak<SceneObject> decorCollider = {}) : DecorCollider(decorCollider) {}
    const platform::Weak<SceneObject> DecorCollider;
};

struct SignalDecorNotOverlapHero {
    explicit SignalDecorNotOverlapHero(platform::Weak<SceneObject> decorCollider = {}) : DecorCollider(decorCollider) {}
    const platform::Weak<SceneObject> DecorCollider;
};

struct SignalHeroCollectCoin {
    SignalHeroCollectCoin(platform::Weak<SceneObject> coinCollider = {}, platform::Weak<Transform> heroPos = {})
        : CoinCollider(coinCollider), HeroPos(heroPos) {}
    const platform::Weak<SceneObject> CoinCollider;
    const platform::Weak<Transform> HeroPos;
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
    explicit SignalRequestToPickUpArtifact(platform::Weak<ArtifactPickUpController> artifact = {}) : Artifact(artifact) {}
    const platform::Weak<ArtifactPickUpController> Artifact;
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
    explicit SignalHeroInTreasureZone(platform::Weak<SceneObject> treasureZoneCollider = {}) : TreasureZoneCollider(treasureZoneCollider) {}
    const platform::Weak<SceneObject> TreasureZoneCollider;
};

struct SignalHeroOutTreasureZone {
    explicit SignalHeroOutTreasureZone(platform::Weak<SceneObject> treasureZoneCollider = {}) : TreasureZoneCollider(treasureZoneCollider) {}
    const platform::Weak<SceneObject> TreasureZoneCollider;
};

struct SignalUIWindowShown {};
struct SignalUIAllWindowsHidden {};

// Declared at run time by the chest manager of each game scene.
struct SignalChestWasPickedUp {
    explicit SignalChestWasPickedUp(platform::Weak<Game::Chest> chest = {}) : Chest(chest) {}
    const platform::Weak<Game::Chest> Chest;
};

}  // namespace Ostrivale::Game::Signals

namespace Ostrivale::Game {

// Coin-flow requests; the coin flow manager names them as its own nested types.
struct CoinFlowRequestToRunFlowSignal {
    CoinFlowRequestToRunFlowSignal(platform::Weak<platform::Transform> startPos = {}, platform::Weak<platform::Transform> endPos = {}, float time = 0)
        : StartPos(startPos), EndPos(endPos), Time(time) {}
    const platform::Weak<platform::Transform> StartPos;
    const platform::Weak<platform::Transform> EndPos;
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

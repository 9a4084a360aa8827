/*
 * Moves an artifact between the ground and the hero's hands, and handles the pick-up button that
 * appears when the hero is near. Awake records the container and world angle that Drop later
 * restores, and follows the artifact's state so that TrackHero works only while it is dug out.
 * PickUp and Drop set the state themselves, which feeds back into that flag. The position
 * corrector listens to the same state and, while the artifact lies dug out, lowers it whenever it
 * is found above the ground.
 */
#include "game/treasures/artifact_pick_up_controller.h"

#include "game/signals/scene_signals.h"
#include "game/treasures/artifact.h"
#include "game/world/layers.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/runtime/routine.h"
#include "platform/scene/scene_object.h"

#include <limits>

namespace Ostrivale::Game {
namespace {

constexpr platform::LayerMask GroundMask = platform::LayerBit(Layers::Ground);
const platform::Vector3 Down{0.0f, -1.0f, 0.0f};

}  // namespace

void ArtifactPickUpController::Inject(platform::SignalBus& signalBus, platform::PhysicsWorld& physics,
                                      const IslandData& islandData) {
    _signalBus = &signalBus;
    _physics = &physics;
    _islandData = &islandData;
}

::Artifact* ArtifactPickUpController::GetArtifact() const { return Object().GetComponent<::Artifact>(); }

void ArtifactPickUpController::Awake() {
    // The factory parents and places the artifact before it wakes, so this is its container.
    _defaultCont = Object().Parent();
    // The world angle is taken before any pick-up, since PickUp overwrites the rotation.
    _startWorldAngle = GetTransform().EulerAngles();
    if (::Artifact* artifact = GetArtifact()) {
        // The state is read once here because the subscription below reports only later changes.
        _trackHero = artifact->State() == ::Artifact::ArtifactState::DugOut;
        _connections += artifact->OnStateChanged.Subscribe([this] {
            if (::Artifact* a = GetArtifact()) _trackHero = a->State() == ::Artifact::ArtifactState::DugOut;
        });
    }
    if (auto* button = _button.Get()) {
        button->Initialize(platform::Weak<ArtifactPickUpController>(this));
        button->Hide();
    }
}

bool ArtifactPickUpController::IsHeroNear(platform::Vector3 hero, platform::Vector3 artifact) {
    const float dx = hero.x - artifact.x, dz = hero.z - artifact.z;
    // The distance is flat and ignores height. A hero whose z exceeds the artifact's by
    // NearZBehind or more does not count as near, even within NearDistance.
    return std::sqrt(dx * dx + dz * dz) < NearDistance && dz < NearZBehind;
}

void ArtifactPickUpController::TrackHero(std::optional<platform::Vector3> heroPosition, bool heroCarrying) {
    UI::UIArtifactPickUpButton* button = _button.Get();
    ::Artifact* artifact = GetArtifact();
    if (!_trackHero || !heroPosition || !button || !artifact) return;
    const bool near = IsHeroNear(*heroPosition, GetTransform().Position());
    if (button->IsShown()) {
        if (heroCarrying || !near) button->Hide();
    } else if (near && artifact->State() == ::Artifact::ArtifactState::DugOut) {
        button->Show();
    }
}

void ArtifactPickUpController::PickUp(platform::Transform& handsContainer) {
    if (::Artifact* artifact = GetArtifact()) artifact->SetState(::Artifact::ArtifactState::InHands);
    // Parented first, because the local values below are relative to the hands: zero offset and
    // rotation and unit scale put it exactly at their origin.
    Object().SetParent(&handsContainer.Object(), false);
    GetTransform().SetLocalPosition(platform::Vector3(0.0f));
    GetTransform().SetLocalRotation(platform::math::FromEuler(platform::Vector3(0.0f)));
    GetTransform().SetLocalScale(platform::Vector3(1.0f));
    // Hidden here because the InHands state clears _trackHero, after which TrackHero returns
    // before it could hide the button.
    if (auto* button = _button.Get()) button->Hide();
    _signalBus->Fire(Other::SignalHapticLight{});
}

std::optional<platform::Vector3> ArtifactPickUpController::groundUnder(platform::Vector3 point) const {
    // The ray starts RayHeight above the point, so ground somewhat higher than the point is found
    // as well.
    const auto hit = _physics->Raycast(point + platform::Vector3(0.0f, RayHeight, 0.0f), Down, RayLength, GroundMask);
    if (!hit) return std::nullopt;
    return hit->point;
}

void ArtifactPickUpController::Drop() {
    if (::Artifact* artifact = GetArtifact()) artifact->SetState(::Artifact::ArtifactState::DugOut);
    Object().SetParent(_defaultCont.Get(), true);
    GetTransform().SetEulerAngles(_startWorldAngle);

    const platform::Vector3 here = GetTransform().Position();
    std::optional<platform::Vector3> ground = groundUnder(here);
    if (!ground && _islandData) {
        // No ground under it (dropped over water or a gap): the nearest ground cell, the
        // later mark winning a tie.
        const IslandData::GroundMark* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const IslandData::GroundMark& mark : _islandData->GroundMarks) {
            const float dx = static_cast<float>(mark.Position.x) - here.x, dz = static_cast<float>(mark.Position.y) - here.z;
            // Squared distances order the marks just as real ones do, so no root is needed. The
            // mark's y is the world z.
            const float d = dx * dx + dz * dz;
            if (d <= best) {
                best = d;
                nearest = &mark;
            }
        }
        if (nearest)
            ground = groundUnder({static_cast<float>(nearest->Position.x), 0.0f, static_cast<float>(nearest->Position.y)});
    }
    if (ground) {
        GetTransform().SetPosition(*ground);
    } else {
        // Reached when no mark gives ground either; the artifact's position is then left as it is.
        platform::Log::Error("ERROR#apu1noground; name = {}", Object().Name());
    }
    _signalBus->Fire(Other::SignalHapticLight{});
}

void ArtifactPosCorrector::Inject(platform::PhysicsWorld& physics) { _physics = &physics; }

void ArtifactPosCorrector::Awake() {
    ::Artifact* artifact = Object().GetComponent<::Artifact>();
    if (!artifact) return;
    _connections += artifact->OnStateChanged.Subscribe([this] {
        // Any state change ends the running check, so a carried artifact is not pulled to the
        // ground and at most one loop runs.
        StopRoutine("doUpdatePos");
        ::Artifact* a = Object().GetComponent<::Artifact>();
        if (a && a->State() == ::Artifact::ArtifactState::DugOut) StartRoutine("doUpdatePos", doUpdatePos());
    });
}

platform::Routine ArtifactPosCorrector::doUpdatePos() {
    float t = 0.0f;
    for (;;) {
        co_await platform::WaitFrame();
        t += Object().GetEngine()->GetTime().deltaTime;
        if (t <= CheckInterval) continue;
        t = 0.0f;
        const platform::Vector3 here = GetTransform().Position();
        const auto hit = _physics->Raycast(here + platform::Vector3(0.0f, ArtifactPickUpController::RayHeight, 0.0f), Down,
                                           ArtifactPickUpController::RayLength, GroundMask);
        // Only a downward move is made: at height 0.5 over ground at 0.2 it goes to 0.2, but
        // ground above the artifact leaves it alone.
        if (hit && here.y > hit->point.y) GetTransform().SetPosition(hit->point);
    }
}

}  // namespace Ostrivale::Game

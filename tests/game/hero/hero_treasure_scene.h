#pragma once
// The real game on the first island with its hero and its buried treasures: the hero is
// walked by the stick to a spot, and the ground over a treasure is dug by the hero's own
// shovel or as a shovel digs.
#include "game/treasures/artifact.h"
#include "game/treasures/artifact_manager.h"
#include "game/treasures/chest_manager.h"

#include "hero_scene.h"

#include <cmath>

namespace hero_test {

struct HeroTreasureScene : HeroScene {
    ChestManager& Chests() { return game.Scene().Resolve<ChestManager>(); }
    ArtifactManager& Artifacts() { return game.Scene().Resolve<ArtifactManager>(); }

    static float Flat(platform::Vector3 a, platform::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

    // Straight at `target` by the stick until the hero stands within `within` of it on the
    // flat, then lets go and gives it a few frames to stand; false when it does not get
    // there in `seconds`.
    bool WalkTo(platform::Vector3 target, float within = 0.05f, float amount = 1.0f, float seconds = 15.0f) {
        const bool there = game.WalkTo(target, ov_test::GameHarness::Walk::Straight(within, amount, seconds));
        game.RunFrames(5);
        return there;
    }

    // With the hero's own shovel: it digs where it stands half a cell south of the artifact,
    // facing it, then makes for its east, west and north sides in turn and digs there, until
    // the artifact is out; it digs on from wherever it got to. False when the artifact is not out
    // after `rounds` rounds.
    bool DigOut(::Artifact& artifact, int rounds = 3) {
        const platform::Vector3 at = artifact.GetTransform().Position();
        const platform::Vector3 sides[] = {{0.0f, 0.0f, -1.0f}, {1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
        for (int round = 0; round < rounds; ++round)
            for (const platform::Vector3& side : sides) {
                const platform::Vector3 rim{at.x + side.x * RimDistance, 0.0f, at.z + side.z * RimDistance};
                Modes().ForceChangeState(HeroState::Nothing);
                WalkTo(rim + side * 1.2f, 0.1f);
                WalkTo(rim, 0.05f, 0.4f);
                Tap("Digging");
                RunSeconds(3.0);
                if (artifact.State() != ::Artifact::ArtifactState::UnderGround) return true;
            }
        return false;
    }
    static constexpr float RimDistance = 0.5f;

    // Digs a narrow shaft straight down over the artifact, as a shovel would, while the
    // hero stands by in its treasure zone; the hero stays on the untouched ground beside it.
    bool DigShaftOver(::Artifact& artifact, float radius = 0.4f) {
        const platform::Vector3 at = artifact.GetTransform().Position();
        std::vector<platform::Weak<platform::SceneObject>> cells;
        for (const auto& g : Grounds().Grounds())
            if (g && std::abs(g->GetTransform().Position().x - at.x) <= 1.0f && std::abs(g->GetTransform().Position().z - at.z) <= 1.0f)
                cells.emplace_back(&g->Object());
        for (int i = 0; i < 90 && artifact.State() == ::Artifact::ArtifactState::UnderGround; ++i) {
            Bus().Fire(Signals::SignalTryDigging({at.x, -0.02f * i, at.z}, radius, 1.0f, 1.0f, cells));
            game.RunFrames(1);
        }
        return artifact.State() != ::Artifact::ArtifactState::UnderGround;
    }
};

}  // namespace hero_test

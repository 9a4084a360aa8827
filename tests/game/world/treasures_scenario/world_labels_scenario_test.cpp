// The real game, headless: every label and bar drawn in the world reads straight on from the
// hero's camera wherever the hero walks and turns: the prices over the pay-in zones, an
// opened chest's message and the name of the artifact in hand.
#include "game/treasures/artifact.h"
#include "game/treasures/artifact_pick_up_controller.h"
#include "platform/camera/camera.h"
#include "platform/ui/canvas.h"

#include "treasure_scenario.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

using namespace Ostrivale::Game;
using platform::Vector3;

namespace {

struct WorldLabels : Testing::TreasureScenario {
    static std::string pathOf(const platform::SceneObject& object) {
        std::string path = object.Name();
        for (const platform::SceneObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
        return path;
    }
    std::vector<platform::ui::Canvas*> worldCanvases() {
        std::vector<platform::ui::Canvas*> out;
        for (auto* canvas : game.Engine().ActiveScene()->FindObjectsOfType<platform::ui::Canvas>())
            if (canvas->IsWorldSpace() && canvas->Object().ActiveInHierarchy())
                out.push_back(canvas);
        return out;
    }
    // Every world-space canvas now live takes the main camera's view; the names of those
    // that do not.
    std::vector<std::string> turnedAway() {
        const platform::Camera* camera = platform::Camera::Main(game.Engine());
        std::vector<std::string> out;
        if (!camera) return {"no main camera"};
        const platform::Transform& view = camera->GetTransform();
        for (platform::ui::Canvas* canvas : worldCanvases()) {
            const platform::Transform& t = canvas->GetTransform();
            if (glm::length(t.Forward() - view.Forward()) > 1e-3f || glm::length(t.Up() - view.Up()) > 1e-3f)
                out.push_back(pathOf(canvas->Object()));
        }
        return out;
    }
    bool anyLive(const std::string& name) {
        for (platform::ui::Canvas* canvas : worldCanvases())
            if (canvas->Object().Name() == name) return true;
        return false;
    }
    // The stick held toward each side in turn: the hero walks a small round by the start,
    // clear of the upgrade stall's zone, and turns its model about.
    void walkRound() {
        for (const platform::Vector2 way : {platform::Vector2{0, 1}, {-1, 0}, {0, -1}, {1, 0}}) {
            game.SetJoystick(way);
            game.RunSeconds(0.25f);
        }
        game.SetJoystick({0.0f, 0.0f});
        game.RunFrames(2);
    }
};

}  // namespace

TEST_F(WorldLabels, ZonePricesChestMessageAndCarriedArtifactFaceTheCamera) {
    game.Boot();
    game.RunSeconds(1.0f);   // the loading screen has gone and the stick is up
    walkRound();
    EXPECT_TRUE(anyLive("Cost")) << "the bridge's pay-in zone shows its price";
    EXPECT_EQ(turnedAway(), std::vector<std::string>{});

    // A dug-out chest says so over itself while it opens.
    Chest* chest = liveChests().at(0);
    enterZone(*chest);
    digOver(*chest, 60);
    walkRound();
    EXPECT_TRUE(anyLive("OkMsg"));
    EXPECT_EQ(turnedAway(), std::vector<std::string>{});

    // An artifact taken into the hero's hands shows its name over them.
    Artifact& artifact = *artifacts().Artifacts().at(0);
    enterZone(artifact);
    digOver(artifact, 60);
    game.RunFrames(frames(0.5f));
    ASSERT_EQ(artifact.State(), Artifact::ArtifactState::DugOut);
    bus().Fire(Signals::SignalRequestToPickUpArtifact(artifact.Object().GetComponent<ArtifactPickUpController>()));
    game.RunFrames(1);
    ASSERT_EQ(artifact.State(), Artifact::ArtifactState::InHands);
    walkRound();
    EXPECT_TRUE(anyLive("Label"));
    EXPECT_EQ(turnedAway(), std::vector<std::string>{});
}

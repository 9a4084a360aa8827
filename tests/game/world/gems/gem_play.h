#pragma once
// The real game, headless, on the first island with its hero: walks by the on-screen
// stick, digs with the shovel, and a journal of what every gem did, frame by frame.
#include "../../hero/hero_scene.h"
#include "game/boosters/gem_box_manager.h"
#include "game/hero/hero_gem_backpack.h"
#include "game/hero/hero_zone_triggers.h"
#include "game/progress/island_progress.h"
#include "game/settings/booster_settings.h"
#include "game/settings/common_settings.h"
#include "game/signals/project_signals.h"
#include "game/treasures/gem_manager.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/transform.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace gem_play {

using namespace Ostrivale::Game;
using platform::Vector2;
using platform::Vector3;

inline float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
inline Vector3 CellPoint(Cell c) { return {static_cast<float>(c.x), 0.0f, static_cast<float>(c.y)}; }

// Every state change of every gem of the scene, as seen at the end of each frame.
struct GemJournal {
    struct Pop {
        const Gem* gem;
        double at;
        Vector3 buriedAt;
        float groundOver;   // the top of the ground over the burial point at that frame
    };
    struct Flight {
        const Gem* gem;
        double started;
        double ended = -1;
        float startDistance;   // horizontal, to the hero
        Vector3 arrivedAt{};   // where the flight left the gem
        float offModel = -1;   // from there to the nearest model shown in that frame
    };
    std::vector<Pop> pops;
    std::vector<Flight> flights;
    std::unordered_map<const Gem*, double> moments;   // pop to flight start
    std::unordered_map<const Gem*, Gem::GemState> states;

    const Pop* popOf(const Gem* gem) const {
        for (auto it = pops.rbegin(); it != pops.rend(); ++it)
            if (it->gem == gem) return &*it;
        return nullptr;
    }
    std::vector<const Flight*> finished() const {
        std::vector<const Flight*> out;
        for (const Flight& f : flights)
            if (f.ended >= 0) out.push_back(&f);
        return out;
    }
};

struct GemPlay : ::testing::Test, hero_test::HeroScene {
    GemJournal journal;

    GemPlay() {
        game.Signals().Record<Signals::SignalHeroInZoneGemBox>();
        game.Signals().Record<Signals::SignalCollectedGems>();
        game.Signals().Record<Other::SignalHapticLight>();
        game.Signals().Record<Signals::SignalLaunchedBooster>();
    }

    // On open ground, as the hero's walks are (the gem stall would sell the backpack on
    // entry), with a fresh journal.
    void Start() {
        game.EachFrame({});
        Boot();
        journal = {};
        game.EachFrame([this] { Record(); });
    }

    Boosters::GemBoxManager& Boxes() { return game.Get<Boosters::GemBoxManager>(); }
    GemManager& Gems() { return game.Get<GemManager>(); }
    StorageData::GemProgress& Carried() { return game.Get<StorageData::IslandProgress>().GemProgress(); }
    HeroGemBackpack& Backpack() { return *HeroObject().GetComponent<HeroGemBackpack>(); }
    int Capacity() {
        return game.Get<BalanceGameValue>().GetBackpackCapacity(game.Get<StorageData::InventoryProgress>().BackpackLevel());
    }
    double Now() { return game.Engine().GetTime().time; }

    // The remaining box nearest to the hero.
    Cell NearestBox() {
        Cell best{};
        float nearest = std::numeric_limits<float>::max();
        for (const Cell& c : Boxes().GemBoxPositions())
            if (const float d = Flat(HeroPosition(), CellPoint(c)); d < nearest) nearest = d, best = c;
        EXPECT_LT(nearest, std::numeric_limits<float>::max()) << "no gem box on the island";
        return best;
    }
    std::vector<Gem*> AllGems() {
        return Wexmoorly::Utils::SceneContainerManager::Instance(game.Engine())
            .GetContainer("GemCont")
            .Object()
            .GetComponentsInChildren<Gem>(true);
    }

    // The top of the ground at a point of the flat, as a ray from high above meets it.
    float GroundTop(Vector3 at) {
        const auto mask = game.Get<PhysicsSettings>().GroundMask.Value;
        const auto hit = game.Engine().Module<platform::PhysicsWorld>()->Raycast({at.x, 3.0f, at.z}, {0.0f, -1.0f, 0.0f},
                                                                                6.0f, mask);
        return hit ? hit->point.y : -std::numeric_limits<float>::infinity();
    }

    // From a point to the nearest model on the hero's back.
    float NearestModel(Vector3 p) {
        float nearest = std::numeric_limits<float>::max();
        for (const auto& shown : Backpack().ShownGems())
            if (const HeroBackpackGem* model = shown.BackpackGem.Get())
                nearest = std::min(nearest, glm::length(model->GetTransform().Position() - p));
        return nearest;
    }

    // The journal reads every gem after each frame the harness steps.
    void Record() {
        const double now = Now();
        const Vector3 hero = HeroPosition();
        for (Gem* gem : AllGems()) {
            const Gem::GemState state = gem->State();
            auto [it, fresh] = journal.states.try_emplace(gem, state);
            const Gem::GemState before = fresh ? Gem::GemState::InPool : it->second;
            it->second = state;
            if (state == Gem::GemState::FlyToBackpack) {
                if (before != state)
                    journal.flights.push_back({gem, now, -1, Flat(hero, gem->GetTransform().Position()), {}});
                if (before == Gem::GemState::DynamicPhysics)
                    if (const auto* pop = journal.popOf(gem)) journal.moments[gem] = now - pop->at;
            }
            if (before == Gem::GemState::UnderGround && state == Gem::GemState::DynamicPhysics)
                journal.pops.push_back({gem, now, gem->GemStartWorldPosition(), GroundTop(gem->GemStartWorldPosition())});
            if (before == Gem::GemState::FlyToBackpack && state == Gem::GemState::InPool)
                for (auto f = journal.flights.rbegin(); f != journal.flights.rend(); ++f)
                    if (f->gem == gem && f->ended < 0) {
                        f->ended = now;
                        f->arrivedAt = gem->GetTransform().Position();
                        f->offModel = NearestModel(f->arrivedAt);
                        break;
                    }
        }
    }
    void RunFor(double seconds) { game.RunSeconds(static_cast<float>(seconds)); }

    // Straight at a point of the flat by the stick, as a thumb steers, until the hero stands
    // within `near` of it or `stop` holds; the stick is let go after.
    bool WalkTo(Vector3 target, float near = 0.1f, float amount = 1.0f, double seconds = 15.0,
                const std::function<bool()>& stop = {}) {
        const bool reached =
            game.WalkTo(target, ov_test::GameHarness::Walk::Straight(near, amount, static_cast<float>(seconds), stop));
        game.RunFrames(1);
        return reached;
    }

    // With the shovel in hand, walks slowly round and across the box's cell, digging it
    // out, until `done` holds or the time is up.
    bool DigOut(Cell box, const std::function<bool()>& done, double seconds) {
        const Vector3 c = CellPoint(box);
        const Vector3 rounds[] = {c + Vector3(-0.3f, 0, -0.3f), c + Vector3(0.3f, 0, -0.3f), c + Vector3(0.3f, 0, 0.3f),
                                  c + Vector3(-0.3f, 0, 0.3f),  c + Vector3(0.0f, 0, 0.0f),  c + Vector3(0.3f, 0, 0.0f),
                                  c + Vector3(-0.3f, 0, 0.0f),  c + Vector3(0.0f, 0, 0.3f),  c + Vector3(0.0f, 0, -0.3f)};
        const double end = Now() + seconds;
        for (size_t i = 0; Now() < end; ++i) {
            if (done()) return true;
            WalkTo(rounds[i % std::size(rounds)], 0.1f, 0.4f, std::min(3.0, end - Now()), done);
        }
        return done();
    }

    // From out of reach to standing on it, by the stick: the box is taken and its gems
    // are left for the shovel. The gems buried there, or none when the walk failed.
    std::vector<Gem*> TakeBox(Cell box) {
        const Vector3 at = CellPoint(box);
        if (!WalkTo(at, 0.1f, 1.0f, 10.0, [&] { return !Boxes().IsGemInPos(box); })) {
            ADD_FAILURE() << "the box at (" << box.x << ", " << box.y << ") was not taken";
            return {};
        }
        return Gems().SpawnedGemsAt(box);
    }
    // Out of the hole at once onto undug ground at `at`, on the flat, where a scenario
    // wants the hero elsewhere without walking there.
    void LiftOutOfTheHole(Vector3 at) {
        HeroObject().GetTransform().SetPosition({at.x, HeroPosition().y + 1.0f, at.z});
        RunFor(0.5);   // it drops onto the ground
    }
    // Gems out of the ground whose physics moment is over: they wait for room and reach.
    std::vector<Gem*> Waiting() {
        std::vector<Gem*> out;
        for (Gem* gem : AllGems())
            if (gem->State() == Gem::GemState::DynamicPhysics)
                if (const auto* pop = journal.popOf(gem); pop && Now() - pop->at > Gem::PhysicsMomentSeconds + 0.05)
                    out.push_back(gem);
        return out;
    }
    // A line typed into the developer console, opened by its own button and closed again.
    void Console(const std::string& line) {
        game.Tap("ActivateButton");
        game.TypeText(line);
        game.TapKey(platform::Key::Enter);
        game.TapKey(platform::Key::Escape);
        game.RunFrames(1);
    }

    // No gem came out while ground stood over it.
    void ExpectGemsFreedOnlyFromDugGround() {
        for (const auto& pop : journal.pops)
            EXPECT_LT(pop.groundOver, pop.buriedAt.y)
                << "a gem buried at (" << pop.buriedAt.x << ", " << pop.buriedAt.y << ", " << pop.buriedAt.z
                << ") came out at " << pop.at << " s under ground at " << pop.groundOver;
    }
};

}  // namespace gem_play

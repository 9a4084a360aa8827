/*
 * Registers builders that assemble a thrown-earth effect: a root with GroundParticles and one
 * child object per particle system. Each kind of effect differs only in its list of SystemLook
 * entries.
 */
#include "game/ground/ground_colors_templates.h"

#include "game/ground/ground_particles.h"
#include "platform/effects/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

#include <string>
#include <vector>

namespace Ostrivale::Game {
namespace {

struct SystemLook {
    const char* Name;
    int BurstCount;
    platform::ParticleLifetime Lifetime;
};

void registerParticles(platform::Templates& templates, std::string name, std::vector<SystemLook> systems) {
    // The list is captured by value, because the builder can run after this function has returned
    // and its parameters are gone.
    templates.Register(std::move(name), [systems](platform::SceneObject& root) {
        auto& effect = root.AddComponent<GroundParticles>();
        std::vector<platform::ParticleSystem*> list;
        for (const SystemLook& look : systems) {
            auto& ps = root.CreateChild(look.Name).AddComponent<platform::ParticleSystem>();
            ps.SetBursts({platform::ParticleBurst::Fixed(0.0f, look.BurstCount)});
            ps.SetStartLifetime(look.Lifetime);
            list.push_back(&ps);
        }
        // Order matters: GroundParticles takes its full count from the first system, so for the
        // drill that is the 20 of "Clods".
        effect.SetParticleSystems(list);
    });
}

}  // namespace

void RegisterGroundColorsTemplates(platform::Templates& templates) {
    // Clods fly first and longest; the drill and the double shovel throw more, finer earth.
    registerParticles(templates, "GroundParticlesSimple", {{"Clods", 12, {0.4f, 0.7f}}});
    registerParticles(templates, "GroundParticlesDrill", {{"Clods", 20, {0.3f, 0.6f}}, {"Dust", 30, {0.5f, 0.9f}}});
    registerParticles(templates, "GroundParticlesDouble", {{"Clods", 24, {0.4f, 0.8f}}, {"Dust", 16, {0.6f, 1.0f}}});
}

}  // namespace Ostrivale::Game

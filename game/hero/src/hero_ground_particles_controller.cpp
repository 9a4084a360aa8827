/*
 * Throws dirt effects from one object pool per shovel and places them at the anchor chosen by a
 * position tag. RunNext fills the pool on a shovel's first use, returns ended effects to it, then
 * takes a free one and starts it. Initialize must come before the first RunNext: a pool entry made
 * without the shovel data or the container stays empty, as createParticles skips entries that
 * exist.
 */
#include "game/hero/hero_ground_particles_controller.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/scene_container_manager.h"

namespace Ostrivale::Game {

void HeroGroundParticlesController::SetPositions(std::map<GroundParticlesPosTag, platform::SceneObject*> positions,
                                                 platform::SceneObject* fallback) {
    // Drops the old anchors, so that a tag absent from the new map falls back instead of using a
    // stale one.
    _positions.clear();
    for (const auto& [tag, anchor] : positions) _positions[tag] = anchor;
    _fallback = fallback;
}

void HeroGroundParticlesController::Initialize(const Inventory::ShovelDataCollection& shovelDataCollection) {
    _shovelDataCollection = &shovelDataCollection;
    _cont = &Wexmoorly::Utils::SceneContainerManager::Instance(GetEngine()).GetContainer("GroundParticlesCont").Object();
}

// Looks up with find, since operator[] would add an empty pool that createParticles then takes for
// a filled one.
std::vector<GroundParticles*> HeroGroundParticlesController::Pool(int shovelIndex) const {
    std::vector<GroundParticles*> out;
    auto it = _pool.find(shovelIndex);
    if (it == _pool.end()) return out;
    for (platform::SceneObject* o : it->second.Objects()) out.push_back(o->GetComponent<GroundParticles>());
    return out;
}

void HeroGroundParticlesController::createParticles(int shovelIndex) {
    if (_pool.count(shovelIndex)) return;
    platform::ObjectPool& pool = _pool[shovelIndex];
    platform::SceneObject* cont = _cont.Get();
    if (!_shovelDataCollection || !cont) return;
    const Inventory::ShovelData& row = _shovelDataCollection->GetData(shovelIndex);
    pool.Fill(GetEngine(), row.GroundParticlesTemplate.Name, *cont, PoolSize);
}

void HeroGroundParticlesController::RunNext(int shovelIndex, float amount01, GroundParticlesPosTag posTag,
                                            platform::Color colorStart, platform::Color colorEnd, platform::Vector3 angle) {
    createParticles(shovelIndex);
    platform::ObjectPool& pool = _pool[shovelIndex];
    // Active objects whose effect has ended, or that carry no GroundParticles, go back first, so
    // that the take below can reuse them.
    for (platform::SceneObject* o : pool.Objects())
        if (o->ActiveSelf())
            if (auto* played = o->GetComponent<GroundParticles>(); !played || !played->IsRun()) pool.Return(*o);
    platform::SceneObject* anchor = nullptr;
    if (auto it = _positions.find(posTag); it != _positions.end()) anchor = it->second.Get();
    if (!anchor) {
        // A shovel kind the hero has no anchor for still throws, from the dig spot.
        if (!_missingAnchorLogged)
            platform::Log::Error("ERROR#hgp2anchor: no dirt anchor for particles tag {}; thrown at the dig spot",
                                 static_cast<int>(posTag));
        // One flag serves all tags, so only the first miss is logged, even if another tag is
        // missing later.
        _missingAnchorLogged = true;
        anchor = _fallback.Get();
    }
    GroundParticles* free = pool.TakeComponent<GroundParticles>();
    if (!free) return;   // all of this shovel's throws still play
    free->Run(amount01, colorStart, colorEnd);
    // With neither an anchor nor a fallback, the effect plays at the position it already has.
    if (anchor) free->GetTransform().SetPosition(anchor->GetTransform().Position());
    free->GetTransform().SetEulerAngles(angle);
}

}  // namespace Ostrivale::Game

#include "game/hero/hero_ground_particles_controller.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/scene_container_manager.h"

namespace Ostrivale::Game {

void HeroGroundParticlesController::SetPositions(std::map<GroundParticlesPosTag, platform::SceneObject*> positions,
                                                 platform::SceneObject* fallback) {
    _positions.clear();
    for (const auto& [tag, anchor] : positions) _positions[tag] = anchor;
    _fallback = fallback;
}

void HeroGroundParticlesController::Initialize(const Inventory::ShovelDataCollection& shovelDataCollection) {
    _shovelDataCollection = &shovelDataCollection;
    _cont = &Wexmoorly::Utils::SceneContainerManager::Instance(GetEngine()).GetContainer("GroundParticlesCont").Object();
}

const std::vector<platform::Weak<GroundParticles>>* HeroGroundParticlesController::Pool(int shovelIndex) const {
    auto it = _pool.find(shovelIndex);
    return it == _pool.end() ? nullptr : &it->second;
}

void HeroGroundParticlesController::createParticles(int shovelIndex) {
    if (_pool.count(shovelIndex)) return;
    auto& list = _pool[shovelIndex];
    if (!_shovelDataCollection) return;
    const Inventory::ShovelData& row = _shovelDataCollection->GetData(shovelIndex);
    for (int i = 0; i < PoolSize; ++i) {
        platform::SceneObject* object = GetEngine().Instantiate(row.GroundParticlesTemplate.Name, _cont.Get());
        GroundParticles* particles = object ? object->GetComponent<GroundParticles>() : nullptr;
        if (!particles) {
            platform::Log::Error("ERROR#hgp1template: template \"{}\" makes no dirt throw", row.GroundParticlesTemplate.Name);
            if (object) GetEngine().DestroyImmediate(*object);
            return;
        }
        particles->Stop();
        list.push_back(particles);
    }
}

void HeroGroundParticlesController::RunNext(int shovelIndex, float amount01, GroundParticlesPosTag posTag,
                                            platform::Color colorStart, platform::Color colorEnd, platform::Vector3 angle) {
    createParticles(shovelIndex);
    GroundParticles* free = nullptr;
    for (const auto& weak : _pool[shovelIndex])
        if (GroundParticles* p = weak.Get(); p && !p->IsRun()) {
            free = p;
            break;
        }
    if (!free) return;
    platform::SceneObject* anchor = nullptr;
    if (auto it = _positions.find(posTag); it != _positions.end()) anchor = it->second.Get();
    if (!anchor) {
        // A shovel kind the hero has no anchor for still throws, from the dig spot.
        if (!_missingAnchorLogged)
            platform::Log::Error("ERROR#hgp2anchor: no dirt anchor for particles tag {}; thrown at the dig spot",
                                 static_cast<int>(posTag));
        _missingAnchorLogged = true;
        anchor = _fallback.Get();
    }
    free->Run(amount01, colorStart, colorEnd);
    if (anchor) free->GetTransform().SetPosition(anchor->GetTransform().Position());
    free->GetTransform().SetEulerAngles(angle);
}

}  // namespace Ostrivale::Game

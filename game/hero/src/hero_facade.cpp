/*
 * Gives other code the hero's mode, facing and position, and keeps track of the island part the
 * hero stands in. The initialize step stores the island data and a cell-to-part map; a timer then
 * finds the nearest ground cell at intervals and looks its part up in that map. Between checks,
 * and when a cell has no mark, the last known part stays in force.
 */
#include "game/hero/hero_facade.h"

#include "platform/camera/camera.h"
#include "platform/motion/timers.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

#include "game/hero/hero_gem_backpack.h"

#include <limits>

namespace Ostrivale::Game {

HeroState HeroFacade::CurrentState() const {
    HeroModeInput* input = _heroModeInput.Get();
    return input ? input->CurrentState() : HeroState::Unknow;
}

platform::Vector3 HeroFacade::Forward() const {
    platform::SceneObject* root = _forwardRoot.Get();
    return root ? root->GetTransform().Forward() : GetTransform().Forward();
}

platform::Vector3 HeroFacade::Position() const { return GetTransform().Position(); }

void HeroFacade::SetTemplateParts(platform::Camera* heroCamera, platform::SceneObject* forwardRoot) {
    _heroCamera = heroCamera;
    _forwardRoot = forwardRoot;
}

void HeroFacade::initialize(Other::ICurrentCameraSetter& cameraSetter, HeroModeInput& heroModeInput,
                            const IslandData& islandData) {
    _islandData = &islandData;
    _heroModeInput = &heroModeInput;
    cameraSetter.SetCurrent(_heroCamera.Get());
    _backpack = GetComponent<HeroGemBackpack>();
    for (const auto& mark : islandData.AidMarks) _dicPosToAidIndex[mark.Position] = mark.AidIndex;
    if (_timers) _aidTimer = _timers->Interval(AidCheckInterval, [this] { calcAidIndexWhereHero(); }, {.owner = &Object()});
    // Called directly as well, so the part is looked up before initialize returns, even without
    // timers.
    calcAidIndexWhereHero();
}

// On a tie the earlier mark stays; with no ground marks the result is cell (0, 0).
Cell HeroFacade::NearestGroundCell(const IslandData& islandData, platform::Vector3 p) {
    Cell best{0, 0};
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& mark : islandData.GroundMarks) {
        // The cell's y is the world z, and squared distances are enough to compare. From x 2.4, z
        // 3.7, cell (2, 4) scores 0.16 + 0.09 = 0.25 and cell (2, 3) scores 0.65, so (2, 4) is
        // chosen.
        const float dx = p.x - static_cast<float>(mark.Position.x);
        const float dz = p.z - static_cast<float>(mark.Position.y);
        const float d = dx * dx + dz * dz;
        if (d < bestDistance) {
            bestDistance = d;
            best = mark.Position;
        }
    }
    return best;
}

void HeroFacade::calcAidIndexWhereHero() {
    if (!_islandData) return;
    const Cell best = NearestGroundCell(*_islandData, GetTransform().Position());
    auto it = _dicPosToAidIndex.find(best);
    if (it == _dicPosToAidIndex.end()) {
        // The part under the hero is unknown here; keep the last one rather than guess.
        if (!_missingAidLogged)
            platform::Log::Error("ERROR#hf2noaid: ground cell ({}, {}) has no island-part mark; the hero stays in part {}",
                                 best.x, best.y, _currentAidIndex);
        // The check repeats on a timer; the flag keeps the log to one entry.
        _missingAidLogged = true;
        return;
    }
    _currentAidIndex = it->second;
}

}  // namespace Ostrivale::Game

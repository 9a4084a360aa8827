/*
 * Plays a burst on a group of particle systems and hides them again after a delay. Awake records
 * the full count, which Run scales by the amount before it starts the systems and a delayed Stop.
 * Stop hides the objects, which lets IsRun turn false and the effect be used again.
 */
#include "game/ground/ground_particles.h"

#include "platform/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Ostrivale::Game {

namespace {
constexpr const char* StopRoutineName = "doStopWithDelay";
// Even a scrape throws a little earth.
constexpr float MinAmount = 0.1f;
}  // namespace

void GroundParticles::SetParticleSystems(const std::vector<platform::ParticleSystem*>& systems) {
    _psList.assign(systems.begin(), systems.end());
}

void GroundParticles::Awake() {
    for (const auto& ps : _psList)
        if (ps) ps->Stop();
    // Must be read before the first Run, which replaces the authored bursts.
    if (!_psList.empty() && _psList.front()) _startBurstCount = _psList.front()->GetBurst(0).maxCount;
}

void GroundParticles::Run(float amount01, platform::Color colorStart, platform::Color colorEnd) {
    // Rounds up after the clamp: with a full count of 12, an amount of 0.5 gives 6 particles, and
    // 0 counts as 0.1 and gives 2 rather than 1.2.
    const int count = static_cast<int>(std::ceil(std::clamp(amount01, MinAmount, 1.0f) * static_cast<float>(_startBurstCount)));
    for (const auto& weak : _psList) {
        platform::ParticleSystem* ps = weak.Get();
        if (!ps) continue;
        // An earlier Stop has hidden the object, so it is shown again before playing.
        ps->Object().SetActive(true);
        ps->Stop();
        // One burst of `count` particles at the start; the authored bursts are replaced.
        ps->SetBursts({platform::ParticleBurst::Fixed(0.0f, count)});
        ps->SetStartColor(platform::ParticleStartColor::RandomBetweenTwoColors(colorStart, colorEnd));
        ps->Play();
        // Each system restarts the stop, so the effect ends after the last one's lifetime.
        StopRoutine(StopRoutineName);
        StartRoutine(StopRoutineName, doStopWithDelay(ps->StartLifetime().max));
    }
}

void GroundParticles::Stop() {
    for (const auto& weak : _psList) {
        platform::ParticleSystem* ps = weak.Get();
        if (!ps) continue;
        ps->Stop();
        ps->Object().SetActive(false);
    }
}

bool GroundParticles::IsRun() const {
    if (_psList.empty()) return false;
    const platform::ParticleSystem* first = _psList.front().Get();
    return first && (first->Object().ActiveInHierarchy() || first->IsPlaying());
}

platform::Routine GroundParticles::doStopWithDelay(float delay) {
    co_await platform::WaitSeconds(delay);
    Stop();
}

}  // namespace Ostrivale::Game

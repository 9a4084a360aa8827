/*
 * Implements checked access to single bursts and the record of when and how often the system was
 * played.
 */
#include "platform/effects/particle_system.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

namespace platform {

ParticleBurst ParticleSystem::GetBurst(int index) const {
    if (index < 0 || index >= BurstCount()) return ParticleBurst{};
    return _bursts[static_cast<size_t>(index)];
}

void ParticleSystem::SetBurst(int index, const ParticleBurst& burst) {
    if (index < 0 || index >= BurstCount()) {
        Log::Error("ERROR#ParticleSystem: burst {} of {} on '{}' does not exist", index, BurstCount(), Object().Name());
        return;
    }
    _bursts[static_cast<size_t>(index)] = burst;
}

void ParticleSystem::Play() {
    _playing = true;
    // An object that is not live may have no engine to ask for the time, so 0 is stored.
    _playTime = Object().IsLive() ? GetEngine().GetTime().time : 0.0;
    // The count separates two plays that fall on the same time.
    ++_playCount;
}

void ParticleSystem::Stop() { _playing = false; }

}  // namespace platform

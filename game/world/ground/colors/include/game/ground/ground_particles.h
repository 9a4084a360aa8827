#pragma once
// One burst of thrown earth, pooled by the hero: the more ground in front of the shovel,
// the more particles, coloured like the layer being dug.
#include "platform/effects/particle_system.h"
#include "platform/math/types.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"

#include <vector>

namespace Ostrivale::Game {

class GroundParticles final : public platform::Component {
public:
    // The effect's systems, in play order; the first one's burst 0 sets the full count.
    void SetParticleSystems(const std::vector<platform::ParticleSystem*>& systems);

    // Stops every system and takes the authored count of the first system's burst 0.
    void Awake() override;

    // Plays one burst of every system; amount01 is the ground meter's reading.
    void Run(float amount01, platform::Color colorStart, platform::Color colorEnd);
    // Stops every system and hides its object.
    void Stop();
    // In use: the first system's object is shown, or it still plays. The pool takes the
    // first effect for which this is false.
    bool IsRun() const;

    int StartBurstCount() const { return _startBurstCount; }

private:
    platform::Routine doStopWithDelay(float delay);

    std::vector<platform::Weak<platform::ParticleSystem>> _psList;
    int _startBurstCount = 0;
};

}  // namespace Ostrivale::Game

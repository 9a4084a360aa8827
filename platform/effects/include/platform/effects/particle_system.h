#pragma once
// A particle system as game code sets it up: emission bursts, start colour, start
// lifetime and the play state. This component only records that state; the renderer
// reads it and simulates and draws the particles (starting from PlayTime), so nothing
// here moves a particle.
#include "platform/math/types.h"
#include "platform/scene/component.h"

#include <vector>

namespace platform {

// `count` particles (between minCount and maxCount) emitted `time` seconds after play.
struct ParticleBurst {
    float time = 0.0f;
    int minCount = 0;
    int maxCount = 0;

    static ParticleBurst Fixed(float time, int count) { return ParticleBurst{time, count, count}; }
    friend bool operator==(const ParticleBurst&, const ParticleBurst&) = default;
};

enum class ParticleColorMode { Color, TwoColors };

// The colour a particle is born with: one colour, or a random pick between two.
struct ParticleStartColor {
    ParticleColorMode mode = ParticleColorMode::Color;
    Color colorMin{};
    Color colorMax{};

    static ParticleStartColor Constant(const Color& c) { return {ParticleColorMode::Color, c, c}; }
    static ParticleStartColor RandomBetweenTwoColors(const Color& a, const Color& b) {
        return {ParticleColorMode::TwoColors, a, b};
    }
    friend bool operator==(const ParticleStartColor&, const ParticleStartColor&) = default;
};

// Seconds a particle lives: a random value in [min, max] (equal for a constant).
struct ParticleLifetime {
    float min = 1.0f;
    float max = 1.0f;
    friend bool operator==(const ParticleLifetime&, const ParticleLifetime&) = default;
};

class ParticleSystem final : public Component {
public:
    // Emission.
    bool EmissionEnabled() const { return _emissionEnabled; }
    void SetEmissionEnabled(bool enabled) { _emissionEnabled = enabled; }
    const std::vector<ParticleBurst>& Bursts() const { return _bursts; }
    int BurstCount() const { return static_cast<int>(_bursts.size()); }
    void SetBursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }
    // Burst `index`, or an empty burst when there is none.
    ParticleBurst GetBurst(int index) const;
    // Out-of-range indices are logged and ignored.
    void SetBurst(int index, const ParticleBurst& burst);

    // Particle start values.
    const ParticleStartColor& StartColor() const { return _startColor; }
    void SetStartColor(const ParticleStartColor& color) { _startColor = color; }
    const ParticleLifetime& StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(const ParticleLifetime& lifetime) { _startLifetime = lifetime; }

    // Play state. Play restarts the emission from its first burst.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Scaled engine time of the last Play (0 before the object is live), and how often
    // it was played.
    double PlayTime() const { return _playTime; }
    int PlayCount() const { return _playCount; }

private:
    bool _emissionEnabled = true;
    std::vector<ParticleBurst> _bursts;
    ParticleStartColor _startColor;
    ParticleLifetime _startLifetime;
    bool _playing = false;
    double _playTime = 0.0;
    int _playCount = 0;
};

}  // namespace platform

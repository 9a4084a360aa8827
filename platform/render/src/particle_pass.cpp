/*
 * Rebuilds the live particles from scratch for each frame and draws them as one batch of
 * camera-facing quads. Draw clears the shared vertex list, emit appends six vertices per living
 * particle and counts it, and the batch is uploaded once at the end. Positions, sizes and colours
 * are direct functions of the time since play, so no particle state is carried between frames.
 */
#include "particle_pass.h"

#include "platform/effects/particle_system.h"
#include "platform/scene/scene.h"
#include "shader_sources.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform::render {
namespace {

// This must stay below the stride of 1000 that emit uses between bursts, or particles of
// neighbouring bursts would share random numbers.
constexpr int MaxParticlesPerBurst = 400;
constexpr float Gravity = 6.0f;

// A reproducible random number in [0, 1) for particle `index` of one play of one system.
float random01(std::uint64_t seed, std::uint64_t index, std::uint64_t channel) {
    // Each index owns eight consecutive counters, so channels must stay within 0 to 7: index 2,
    // channel 3 uses counter 20. Emit draws burst sizes from channel 7 and particle traits from 0
    // to 6, so the two never collide.
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ull * (index * 8 + channel + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the largest result is just under 1 and never rounds
    // up to it.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

Color mixColor(const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// On failure the buffer stays null; Draw checks the program before it reaches the buffer.
bool ParticlePass::Init() {
    if (!_program.Build("particles", shaders::ColorVertex, shaders::ColorFragment)) return false;
    _buffer = std::make_unique<gl::StreamBuffer>(
        std::initializer_list<gl::VertexAttribute>{
            {0, 3, offsetof(Vertex, position)}, {1, 4, offsetof(Vertex, color)}, {2, 2, offsetof(Vertex, uv)}},
        sizeof(Vertex));
    return true;
}

void ParticlePass::emit(const ParticleSystem& system, const FrameView& view) {
    if (!system.EmissionEnabled() || system.PlayCount() == 0) return;
    const float sinceplay = static_cast<float>(static_cast<double>(view.time) - system.PlayTime());
    if (sinceplay < 0.0f) return;
    const Vector3 origin = system.GetTransform().Position();
    // The seed follows the object's name and the play, not its address, so runs repeat.
    const std::uint64_t seed = std::hash<std::string>{}(system.Object().Name()) * 31 + static_cast<std::uint64_t>(system.PlayCount());
    const ParticleStartColor& startColor = system.StartColor();
    const ParticleLifetime& life = system.StartLifetime();
    const auto& bursts = system.Bursts();
    for (size_t b = 0; b < bursts.size(); ++b) {
        const ParticleBurst& burst = bursts[b];
        const float age0 = sinceplay - burst.time;
        if (age0 < 0.0f) continue;
        const int spread = std::max(0, burst.maxCount - burst.minCount);
        // The extra 1 makes the maximum reachable: 10 to 15 gives a spread of 5, and a random
        // value times 6 truncates to 0 through 5. A maximum below the minimum yields the minimum.
        const int count = std::min(MaxParticlesPerBurst,
                                   burst.minCount + static_cast<int>(random01(seed, b, 7) * static_cast<float>(spread + 1)));
        for (int i = 0; i < count; ++i) {
            const std::uint64_t index = b * 1000 + static_cast<std::uint64_t>(i);
            const float lifetime = life.min + (life.max - life.min) * random01(seed, index, 0);
            // Rejecting lifetimes of zero or less also protects the division by lifetime below.
            if (age0 >= lifetime || lifetime <= 0.0f) continue;
            // Thrown up and outwards in a cone.
            const Vector3 direction = glm::normalize(Vector3(random01(seed, index, 1) * 2.0f - 1.0f, 1.6f + random01(seed, index, 2),
                                                             random01(seed, index, 3) * 2.0f - 1.0f));
            const float speed = 2.0f + 2.0f * random01(seed, index, 4);
            // Launch velocity times age, minus the fall under gravity: after one second the
            // particle has dropped 3 units below its straight path.
            const Vector3 at = origin + direction * speed * age0 - Vector3(0.0f, 0.5f * Gravity * age0 * age0, 0.0f);
            const float t = age0 / lifetime;
            // Size is half the quad's width, and it shrinks to 40 percent by the end of life.
            const float size = (0.07f + 0.07f * random01(seed, index, 5)) * (1.0f - 0.6f * t);
            Color c = startColor.mode == ParticleColorMode::TwoColors
                          ? mixColor(startColor.colorMin, startColor.colorMax, random01(seed, index, 6))
                          : startColor.colorMin;
            // Full alpha until 70 percent of the lifetime, then a linear fade: at t = 0.85 half
            // remains.
            c.a *= 1.0f - std::max(0.0f, (t - 0.7f) / 0.3f);
            const Vector3 right = view.cameraRight * size, up = view.cameraUp * size;
            const Vector3 corners[4] = {at - right - up, at - right + up, at + right + up, at + right - up};
            const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            for (int k : {0, 1, 2, 0, 2, 3})
                _vertices.push_back(Vertex{{corners[k].x, corners[k].y, corners[k].z}, {c.r, c.g, c.b, c.a}, {uvs[k].x, uvs[k].y}});
            ++_lastCount;
        }
    }
}

void ParticlePass::Draw(const std::vector<Scene*>& scenes, const FrameView& view) {
    // Reset ahead of the early returns, so a frame without a camera reports zero rather than the
    // previous count.
    _lastCount = 0;
    if (!view.hasCamera || !_program.Valid()) return;
    _vertices.clear();
    for (Scene* scene : scenes)
        for (const ParticleSystem* system : scene->FindObjectsOfType<ParticleSystem>())
            if (system->IsActiveAndEnabled()) emit(*system, view);
    if (_vertices.empty()) return;
    glEnable(GL_DEPTH_TEST);
    // Particles are still hidden by solid surfaces, but write no depth, so the unsorted quads do
    // not cut holes in each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    _program.Set("uViewProjection", view.viewProjection);
    _program.Set("uRound", 1);
    _buffer->DrawTriangles(_vertices.data(), _vertices.size());
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace platform::render

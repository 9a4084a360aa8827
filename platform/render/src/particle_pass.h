#pragma once
// Draws particle systems. The component only records bursts, colours, lifetimes and when
// it was played; every particle's path follows from those and its index (a seeded random
// direction, speed and size under gravity), so nothing is simulated frame by frame and a
// frame at a given time always looks the same.
#include "frame_view.h"
#include "gl/shader_program.h"
#include "gl/stream_buffer.h"

#include <memory>
#include <vector>

namespace platform {
class Scene;
class ParticleSystem;
}  // namespace platform

namespace platform::render {

class ParticlePass {
public:
    bool Init();
    void Draw(const std::vector<Scene*>& scenes, const FrameView& view);
    int LastParticleCount() const { return _lastCount; }

private:
    struct Vertex {
        float position[3];
        float color[4];
        float uv[2];
    };
    void emit(const ParticleSystem& system, const FrameView& view);

    gl::ShaderProgram _program;
    std::unique_ptr<gl::StreamBuffer> _buffer;
    std::vector<Vertex> _vertices;
    int _lastCount = 0;
};

}  // namespace platform::render

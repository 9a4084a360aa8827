#pragma once
// A vertex buffer refilled every frame (particles, interface quads, the sky).
#include "gl/gl.h"

#include <cstddef>
#include <initializer_list>

namespace platform::render::gl {

struct VertexAttribute {
    GLuint location;
    GLint components;    // floats
    size_t offset;       // bytes into the vertex
};

class StreamBuffer {
public:
    StreamBuffer(std::initializer_list<VertexAttribute> attributes, size_t stride);
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Replaces the contents with `count` vertices and draws them as triangles.
    void DrawTriangles(const void* vertices, size_t count);

private:
    GLuint _vertexArray = 0;
    GLuint _buffer = 0;
    size_t _stride;
    size_t _capacity = 0;   // bytes
};

}  // namespace platform::render::gl

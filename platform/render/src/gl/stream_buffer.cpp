/*
 * Draws triangle lists whose vertices are supplied anew on each call. The constructor fixes the
 * vertex layout in a vertex array, and DrawTriangles() replaces the buffer's storage under the
 * same id, so that layout stays valid. Constructor and destructor both call GL, so the context
 * must exist at both ends.
 */
#include "gl/stream_buffer.h"

namespace platform::render::gl {

StreamBuffer::StreamBuffer(std::initializer_list<VertexAttribute> attributes, size_t stride) : _stride(stride) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    for (const VertexAttribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<void*>(a.offset));
    }
    glBindVertexArray(0);
}

StreamBuffer::~StreamBuffer() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

// `vertices` must hold count times the stride in bytes.
void StreamBuffer::DrawTriangles(const void* vertices, size_t count) {
    if (count == 0) return;
    const size_t bytes = count * _stride;
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // Doubling leaves room to grow: 1000 bytes reserve 2000, so a later 1500 fits. The capacity
    // never shrinks.
    if (bytes > _capacity) _capacity = bytes * 2;
    // Fresh storage each time, so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

}  // namespace platform::render::gl

#pragma once
// A linked GLSL program with its uniform locations looked up once by name.
#include "gl/gl.h"
#include "platform/math/types.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::render::gl {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; false with the driver's log on failure. `name` labels the log.
    bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    bool Valid() const { return _program != 0; }
    void Use() const { glUseProgram(_program); }

    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const Vector2& value);
    void Set(std::string_view uniform, const Vector3& value);
    void Set(std::string_view uniform, const Vector4& value);
    void Set(std::string_view uniform, const Color& value) { Set(uniform, Vector4(value.r, value.g, value.b, value.a)); }
    void Set(std::string_view uniform, const glm::mat3& value);
    void Set(std::string_view uniform, const Matrix4& value);
    void SetArray(std::string_view uniform, const float* values, int count);
    void SetArray(std::string_view uniform, const Vector4* values, int count);

private:
    GLint location(std::string_view uniform);

    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _locations;
};

}  // namespace platform::render::gl

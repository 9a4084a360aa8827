/*
 * Builds a GL program from two source strings and sets its uniforms by name. Build() compiles both
 * stages, links them and swaps the result in only on success; the setters then go through
 * location(), which remembers each name's answer until the next successful Build(). glUniform
 * calls write to the program in use, so Use() must come before any setter.
 */
#include "gl/shader_program.h"

#include "platform/runtime/log.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace platform::render::gl {
namespace {

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The driver's length includes the closing zero and may be 0 when there is no log. At least
    // one zeroed character is kept, so the text always ends and an empty log gives an empty
    // string.
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data()) : glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

// Returns 0 after logging a failure, and the failed shader is already deleted by then; otherwise
// the caller owns the shader.
GLuint compile(GLenum kind, std::string_view name, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed explicitly because a string_view need not end in a zero.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("ERROR#shader: {} {} shader does not compile: {}", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
                   infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (_program) glDeleteProgram(_program);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint vs = compile(GL_VERTEX_SHADER, name, vertexSource);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, name, fragmentSource);
    // Both stages are compiled before this check, so errors in both are logged in one run.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it together with the program, so this is
    // right for a good and a failed link alike.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("ERROR#shader: {} does not link: {}", name, infoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    // The old program is dropped only here, so a failed rebuild leaves the previous one and its
    // locations working.
    if (_program) glDeleteProgram(_program);
    _program = program;
    // Locations belong to one linked program, and the new one may number the same names
    // differently.
    _locations.clear();
    return true;
}

GLint ShaderProgram::location(std::string_view uniform) {
    auto it = _locations.find(std::string(uniform));
    if (it != _locations.end()) return it->second;
    const std::string key(uniform);
    const GLint loc = glGetUniformLocation(_program, key.c_str());
    // A name the program lacks is stored as -1 too, which spares a repeated lookup; GL silently
    // ignores a uniform set at -1.
    _locations.emplace(key, loc);
    return loc;
}

// The int version also serves samplers, which take a texture unit number. Matrices go in
// untransposed, since glm stores them by column as GLSL expects.
void ShaderProgram::Set(std::string_view u, int v) { glUniform1i(location(u), v); }
void ShaderProgram::Set(std::string_view u, float v) { glUniform1f(location(u), v); }
void ShaderProgram::Set(std::string_view u, const Vector2& v) { glUniform2fv(location(u), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(std::string_view u, const Vector3& v) { glUniform3fv(location(u), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(std::string_view u, const Vector4& v) { glUniform4fv(location(u), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(std::string_view u, const glm::mat3& v) { glUniformMatrix3fv(location(u), 1, GL_FALSE, glm::value_ptr(v)); }
void ShaderProgram::Set(std::string_view u, const Matrix4& v) { glUniformMatrix4fv(location(u), 1, GL_FALSE, glm::value_ptr(v)); }
void ShaderProgram::SetArray(std::string_view u, const float* values, int count) { glUniform1fv(location(u), count, values); }
void ShaderProgram::SetArray(std::string_view u, const Vector4* values, int count) {
    // The address of the first vector's floats serves for the whole array, as the vectors lie end
    // to end.
    glUniform4fv(location(u), count, glm::value_ptr(values[0]));
}

}  // namespace platform::render::gl

/*
 * Builds a GL program from the two GLSL sources of a shader kind and indexes its material
 * uniforms. Construction compiles both stages, links them, ties the frame block to its shared
 * binding point, then lists the uniforms and gives samplers their texture units. All of this
 * happens once, so later lookups only read the finished table. A failure at any compile or link
 * step releases the GL objects made so far and throws.
 */
#include "platform/render/gl/program.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/render/gl/shader_sources.h"
#include "platform/window/window.h"

namespace Platform::Gl {
namespace {

constexpr GLsizei MaxUniformName = 128;
constexpr char PropertyPrefix = '_';
constexpr const char* OpaqueUniform = "u_Opaque";

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null and is 0 when there is no log; one character
    // is kept even then, and returning through c_str() drops the trailing nulls.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, log.data());
    else glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.c_str();
}

GLuint Compile(GLenum stage, const std::string& source, ShaderKind kind) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        // The log has to be read before the shader is deleted.
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw GraphicsError("Renderer: the " + std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                            " shader of '" + std::string(GetShaderInfo(kind).name) + "' did not compile: " + log);
    }
    return shader;
}

bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D; }

} // namespace

Program::Program(ShaderKind kind) : _kind(kind) {
    ShaderSource source = SourceOf(kind);
    GLuint vertex = Compile(GL_VERTEX_SHADER, source.vertex, kind);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, source.fragment, kind);
    } catch (...) {
        // The vertex shader is still a bare handle here, so a failed fragment stage must release
        // it by hand.
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // A shader still attached is only marked for deletion; detaching first lets it go at once, and
    // the linked program no longer needs it.
    glDetachShader(_program, vertex);
    glDetachShader(_program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::string log = InfoLog(_program, true);
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(_program);
        throw GraphicsError("Renderer: the shader '" + std::string(GetShaderInfo(kind).name) + "' did not link: " + log);
    }
    GLuint frameBlock = glGetUniformBlockIndex(_program, FrameBlockName);
    if (frameBlock != GL_INVALID_INDEX) glUniformBlockBinding(_program, frameBlock, FrameBlockBinding);
    FindUniforms();
    _opaqueLocation = glGetUniformLocation(_program, OpaqueUniform);
}

Program::~Program() { glDeleteProgram(_program); }

void Program::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i writes to the program in use, so this one must be current while sampler units
    // are assigned.
    glUseProgram(_program);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, MaxUniformName> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, static_cast<GLuint>(index), MaxUniformName, nullptr, &size, &type, name.data());
        if (name[0] != PropertyPrefix) continue;
        GLint location = glGetUniformLocation(_program, name.data());
        // Uniforms inside a block are listed as active too but have no location.
        if (location < 0) continue;
        UniformSlot slot{ShaderProperty::ToId(name.data()), location, type, -1};
        if (IsSampler(type)) {
            // Units count up from 0 over samplers alone; the value stays in the program, so
            // drawing only has to bind textures to those units.
            slot.textureUnit = nextUnit++;
            glUniform1i(location, slot.textureUnit);
        }
        _uniforms.push_back(slot);
    }
    glUseProgram(0);
}

// Null means the linked program has no such active property. The pointer stays valid for the
// program's life, since the table is filled only during construction.
const UniformSlot* Program::Find(PropertyId id) const {
    auto found = std::find_if(_uniforms.begin(), _uniforms.end(), [id](const UniformSlot& s) { return s.id == id; });
    return found == _uniforms.end() ? nullptr : &*found;
}

} // namespace Platform::Gl

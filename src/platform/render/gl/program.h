#pragma once
// One linked GL program with its material uniforms found by property id. Uniform names starting
// with '_' are material properties; samplers get fixed texture units at link time.

#include <epoxy/gl.h>

#include <string_view>
#include <vector>

#include "platform/render/shader_kind.h"
#include "platform/render/shader_property.h"

namespace Platform::Gl {

struct UniformSlot {
    PropertyId id;
    GLint location = -1;
    GLenum type = 0;
    /// Texture unit of a sampler; -1 for other uniforms.
    int textureUnit = -1;
};

class Program {
public:
    /// Compiles and links the shader; throws GraphicsError with the driver's log on failure.
    explicit Program(ShaderKind kind);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    GLuint handle() const { return _program; }
    ShaderKind kind() const { return _kind; }
    const std::vector<UniformSlot>& uniforms() const { return _uniforms; }
    const UniformSlot* Find(PropertyId id) const;
    /// "u_Opaque": 1 makes every fragment cover the target fully, 0 keeps the shaded alpha.
    GLint opaqueLocation() const { return _opaqueLocation; }

private:
    void FindUniforms();

    ShaderKind _kind;
    GLuint _program = 0;
    GLint _opaqueLocation = -1;
    std::vector<UniformSlot> _uniforms;
};

} // namespace Platform::Gl

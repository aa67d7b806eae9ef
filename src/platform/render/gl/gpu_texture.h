#pragma once

#include <epoxy/gl.h>

#include "platform/render/texture.h"

namespace Platform::Gl {

/// A texture's pixels and sampling state in a GL texture object.
class GpuTexture {
public:
    GpuTexture() = default;
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    /// Copies the pixels and sampling state, making the texture object on first use.
    void Upload(const Texture2D& texture);
    GLuint handle() const { return _texture; }

private:
    GLuint _texture = 0;
};

} // namespace Platform::Gl

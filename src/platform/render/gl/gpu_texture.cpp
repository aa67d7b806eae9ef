/*
 * Creates the GL texture on first upload and respecifies its storage, pixels and sampling state on
 * each one, leaving it bound to the active unit.
 */
#include "platform/render/gl/gpu_texture.h"

namespace Platform::Gl {

GpuTexture::~GpuTexture() {
    if (_texture != 0) glDeleteTextures(1, &_texture);
}

void GpuTexture::Upload(const Texture2D& texture) {
    if (_texture == 0) glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    bool rgba = texture.format() == TextureFormat::Rgba8;
    // Rows are read without padding; the GL default of 4 would expect a 5-pixel R8 row to take 8
    // bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, texture.width(), texture.height(), 0,
                 rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, texture.bytes().data());
    GLint filter = texture.filter() == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    GLint wrap = texture.wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only level 0 exists, so the default mipmapping filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace Platform::Gl

/*
 * Owns a colour texture, a depth-stencil renderbuffer and the framebuffer joining them. Create
 * makes all three from _size and Destroy frees them, so Resize has to run Destroy, set the size,
 * then Create.
 */
#include "platform/render/render_target.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "platform/window/window.h"

namespace Platform {

// Sizes below 1 become 1, since a zero-sized attachment makes a framebuffer incomplete.
RenderTarget::RenderTarget(Extent size) : _size{std::max(size.width, 1), std::max(size.height, 1)} { Create(); }

RenderTarget::~RenderTarget() { Destroy(); }

void RenderTarget::Resize(Extent size) {
    Extent clamped{std::max(size.width, 1), std::max(size.height, 1)};
    // An unchanged size keeps the picture and the GL names.
    if (clamped == _size) return;
    Destroy();
    _size = clamped;
    Create();
}

void RenderTarget::Create() {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.width, _size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and this texture has only level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _size.width, _size.height);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Restored before the check, so a throw also leaves the caller's framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // The destructor does not run when the constructor throws, so the objects are freed here.
        Destroy();
        throw GraphicsError("RenderTarget: the driver cannot make a " + std::to_string(_size.width) + " x " +
                            std::to_string(_size.height) + " framebuffer (status " + std::to_string(status) + ").");
    }
}

void RenderTarget::Destroy() {
    if (_framebuffer != 0) glDeleteFramebuffers(1, &_framebuffer);
    if (_depth != 0) glDeleteRenderbuffers(1, &_depth);
    if (_color != 0) glDeleteTextures(1, &_color);
    // Zeroed names make a second Destroy harmless.
    _framebuffer = _depth = _color = 0;
}

} // namespace Platform

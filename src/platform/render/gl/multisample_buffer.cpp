/*
 * Renders through an off-screen framebuffer with multisampled colour and depth, then copies the
 * colour to the window. Storage is made late: Bind calls Create on first use or when the size
 * changes, and Create tears down the old objects through Destroy first. A frame calls Bind, draws,
 * then calls Resolve only if Bind returned true, because Resolve uses the stored framebuffer and
 * size unchecked.
 */
#include "platform/render/gl/multisample_buffer.h"

#include <algorithm>
#include <string>

#include "platform/log.h"

namespace Platform::Gl {

MultisampleBuffer::MultisampleBuffer(int samples) {
    // Starts at 0 so that a query that writes nothing leaves multisampling off. Asking for 8 where
    // the maximum is 4 gives 4.
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    _samples = std::min(samples, static_cast<int>(maxSamples));
    _available = _samples > 1;
}

MultisampleBuffer::~MultisampleBuffer() { Destroy(); }

bool MultisampleBuffer::Create(Extent size) {
    Destroy();
    _size = size;
    glGenRenderbuffers(1, &_color);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, size.width, size.height);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH24_STENCIL8, size.width, size.height);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    Log::Warning("Renderer: the driver cannot make a " + std::to_string(_samples) + "-sample " +
                 std::to_string(size.width) + " x " + std::to_string(size.height) + " framebuffer (status " +
                 std::to_string(status) + "); drawing without multisampling.");
    // Clearing the flag as well makes the failure permanent: later Bind calls go straight to
    // framebuffer 0 instead of trying and warning again each frame.
    Destroy();
    _available = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
}

void MultisampleBuffer::Destroy() {
    if (_framebuffer != 0) glDeleteFramebuffers(1, &_framebuffer);
    if (_color != 0) glDeleteRenderbuffers(1, &_color);
    if (_depth != 0) glDeleteRenderbuffers(1, &_depth);
    // Zero handles tell Bind to create anew and make a second Destroy do nothing.
    _framebuffer = _color = _depth = 0;
}

bool MultisampleBuffer::Bind(Extent size) {
    if (!_available || size.width <= 0 || size.height <= 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    if ((_framebuffer == 0 || !(size == _size)) && !Create(size)) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    return true;
}

void MultisampleBuffer::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Both rectangles have the same size because GL does not scale a multisampled source. Depth is
    // not copied.
    glBlitFramebuffer(0, 0, _size.width, _size.height, 0, 0, _size.width, _size.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Platform::Gl

#pragma once
// Smooth edges for the window's picture: the 3D pass draws into a multisampled colour and depth
// buffer, which Resolve copies into the window's back buffer. Where the driver offers no
// multisampling (or cannot make the buffer) it stays unavailable and the renderer draws into the
// back buffer directly. Needs the renderer's current GL context for its whole life.

#include <epoxy/gl.h>

#include "platform/window/extent.h"

namespace Platform::Gl {

class MultisampleBuffer {
public:
    /// Asks for `samples` samples per pixel, fewer when the driver's maximum is lower; 0 or 1
    /// switches multisampling off.
    explicit MultisampleBuffer(int samples);
    ~MultisampleBuffer();
    MultisampleBuffer(const MultisampleBuffer&) = delete;
    MultisampleBuffer& operator=(const MultisampleBuffer&) = delete;

    /// Makes the buffer `size` (remade when the size changed) and binds it for drawing; false,
    /// with framebuffer 0 bound, when multisampling is unavailable.
    bool Bind(Extent size);
    /// Copies the drawn picture into framebuffer 0 and leaves that bound.
    void Resolve();

    /// Samples per pixel in use; 0 when unavailable.
    int samples() const { return _available ? _samples : 0; }

private:
    bool Create(Extent size);
    void Destroy();

    int _samples = 0;
    bool _available = false;
    Extent _size{};
    GLuint _framebuffer = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
};

} // namespace Platform::Gl

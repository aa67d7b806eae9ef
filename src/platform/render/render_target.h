#pragma once

#include "platform/window/extent.h"

namespace Platform {

/// An offscreen picture a camera can draw into (a showcase view, an item image): a colour
/// texture with a depth buffer. Made and used while the renderer's GL context is current.
class RenderTarget {
public:
    /// Throws GraphicsError when the driver cannot make a complete framebuffer of that size.
    explicit RenderTarget(Extent size);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    Extent size() const { return _size; }
    /// Remakes the buffers at the new size; the old picture is lost.
    void Resize(Extent size);

    /// The GL framebuffer to draw into.
    unsigned framebuffer() const { return _framebuffer; }
    /// The GL texture holding the picture (to show it through the UI).
    unsigned colorTexture() const { return _color; }

private:
    void Create();
    void Destroy();

    Extent _size;
    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _depth = 0;
};

} // namespace Platform

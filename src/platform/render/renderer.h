#pragma once
// Draws render items through a camera with OpenGL 3.3. It needs a window with graphics; in a
// headless run there is no renderer and everything else (meshes, materials, cameras, draw lists)
// works as usual. Destroy the renderer before its window: its GPU objects live in that context.
//
// Per frame: the items the camera sees are culled, sorted and batched (DrawList); repeated meshes
// with the same material draw as one instanced call; opaque queues draw first, then transparent
// ones back to front. Meshes and textures are uploaded on first use and again after a change;
// their GPU copies are released once the CPU objects are gone. No heap allocation happens per
// frame once the largest frame has been seen.

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/render_item.h"
#include "platform/render/render_target.h"
#include "platform/render/screen_capture.h"
#include "platform/window/window.h"

namespace Platform {

/// The light of the scene and the clock of animated shaders.
struct RenderEnvironment {
    /// The direction the (directional) light shines in.
    Vector3 lightDirection{0.3f, -0.8f, 0.5f};
    Color lightColor{0.6f, 0.6f, 0.6f, 1.0f};
    Color ambientColor{0.4f, 0.4f, 0.4f, 1.0f};
    /// Seconds, for water ripples and the rainbow.
    float time = 0.0f;
};

struct RenderStats {
    int drawCalls = 0;
    /// Objects (sub-mesh instances) drawn.
    int instances = 0;
    int triangles = 0;
    int culledItems = 0;
};

struct RendererOptions {
    /// Draw repeated meshes as one instanced call; off draws one call per object.
    bool instancing = true;
    /// Samples per pixel of the window's picture (smooth edges); fewer where the driver offers
    /// fewer, and 0 or 1 for none. Offscreen targets are not multisampled.
    int multisamples = 4;
};

class Renderer final : public ScreenCapture {
public:
    /// Compiles every shader; throws GraphicsError when the window has no graphics or a shader
    /// fails to build.
    explicit Renderer(Window& window, RendererOptions options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderEnvironment environment;

    bool instancing() const;
    void SetInstancing(bool enabled);

    /// Draws into the window's back buffer (shown by Window::Present). Sets the camera's target
    /// size to the drawable size first, so its screen conversions match the picture.
    RenderStats Render(Camera& camera, std::span<const RenderItem* const> items);
    /// Draws into an offscreen target; the camera's target size becomes the target's.
    RenderStats Render(Camera& camera, std::span<const RenderItem* const> items, RenderTarget& target);

    /// The window's back buffer as drawn so far this frame (read before Present).
    Image ReadPixels() const;
    Image ReadPixels(const RenderTarget& target) const;
    /// Writes the back buffer as a PNG now; throws std::runtime_error naming the file on failure.
    void CaptureScreenshot(const std::filesystem::path& path) const;
    /// Asks for a PNG of the frame being made, written once it is complete (EndFrame), so a key
    /// handler early in the frame captures the whole picture, UI included.
    void RequestScreenshot(std::filesystem::path path);
    /// The window's drawable size.
    Extent PixelSize() const override;
    /// RequestScreenshot that reports its outcome to `done` instead of the log.
    void CaptureFrame(std::filesystem::path path, Done done) override;
    /// Call after the last drawing of a frame, before Window::Present: writes the requested
    /// screenshots. A file that cannot be written is reported to its capture's `done`, or to the
    /// log as an error when it has none.
    void EndFrame();

    /// Number of meshes with a GPU copy now (released ones are gone after the next Render).
    std::size_t uploadedMeshCount() const;
    /// Samples per pixel the window's picture is drawn with; 0 when not multisampled.
    int multisamples() const;

private:
    void WarmUp();
    RenderStats RenderInto(Camera& camera, std::span<const RenderItem* const> items);

    struct State;
    std::unique_ptr<State> _state;
    Window& _window;
    struct RequestedScreenshot {
        std::filesystem::path path;
        Done done;
    };
    std::vector<RequestedScreenshot> _requestedScreenshots;
};

} // namespace Platform

/*
 * Turns a list of render items into pixels through OpenGL and reads finished pictures back for PNG
 * files. Both Render overloads bind a framebuffer and give the camera its size, then share
 * RenderInto, which sets the GL state, rebuilds the draw list and passes it to the batch drawer.
 * Capture requests only join a queue, and EndFrame serves them all from one read of the back
 * buffer.
 */
#include "platform/render/renderer.h"
#include "platform/render/ui_textures.h"

#include <epoxy/gl.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl/batch_drawer.h"
#include "platform/render/gl/multisample_buffer.h"
#include "platform/render/primitives.h"
#include "platform/window/driver_allocations.h"

namespace Platform {

struct Renderer::State {
    explicit State(RendererOptions chosen) : options(chosen), multisample(chosen.multisamples) {}
    RendererOptions options;
    Gl::BatchDrawer drawer;
    DrawList drawList;
    Gl::MultisampleBuffer multisample;
};

Renderer::Renderer(Window& window, RendererOptions options) : _window(window) {
    if (!window.HasGraphics()) {
        throw GraphicsError("Renderer: the window has no OpenGL context (it is headless); open a window with "
                            "graphics, or run without a renderer.");
    }
    [[maybe_unused]] DriverAllocationScope shaderCompilation;
    _state = std::make_unique<State>(options);
    WarmUp();
    // Comes last because a constructor that throws never runs the destructor: the matching
    // GraphicsDestroyed call would be missing if WarmUp failed after this.
    UiTextures::GraphicsCreated();
}

// Drivers finish building a program when it first draws; drawing every shader once, opaque and
// blended, single and instanced, keeps that stall out of the first frames of play.
void Renderer::WarmUp() {
    constexpr Extent WarmUpTargetSize{4, 4};
    constexpr int CopiesPerMaterial = 2;
    auto mesh = std::make_shared<Mesh>(Primitives::Box());
    std::vector<RenderItem> items;
    for (int kind = 0; kind < ShaderKindCount; ++kind) {
        for (bool blended : {false, true}) {
            auto material = std::make_shared<Material>(static_cast<ShaderKind>(kind));
            material->SetRenderQueue(blended ? RenderQueue::Transparent : RenderQueue::Geometry);
            // Runs for copy 0, 1 and 2: the first two are alike and can share one instanced call,
            // while the third gets a property override other than _Color, which keeps it out of
            // the batch.
            for (int copy = 0; copy <= CopiesPerMaterial; ++copy) {
                RenderItem& item = items.emplace_back();
                item.mesh = mesh;
                item.materials.SetShared(material);
                // The last copy draws alone.
                if (copy == CopiesPerMaterial) item.propertyBlock.SetFloat(ShaderProperty::Clamp, 0.0f);
            }
        }
    }
    // Addresses are taken only now that items has stopped growing; emplace_back may move the
    // elements and leave earlier pointers dangling.
    std::vector<const RenderItem*> pointers;
    for (const RenderItem& item : items) pointers.push_back(&item);
    Camera camera;
    camera.position = Vector3::back() * 2.0f;
    RenderTarget target(WarmUpTargetSize);
    Render(camera, pointers, target);
    glFinish();
}

Renderer::~Renderer() { UiTextures::GraphicsDestroyed(); }

bool Renderer::instancing() const { return _state->options.instancing; }

void Renderer::SetInstancing(bool enabled) { _state->options.instancing = enabled; }

// Each camera's picture is resolved into the back buffer at once, so the UI drawn next and a
// second camera drawn over it both see it.
RenderStats Renderer::Render(Camera& camera, std::span<const RenderItem* const> items) {
    const Extent size = _window.DrawableSize();
    // The size must reach the camera before RenderInto takes the viewport from it. A false result
    // from Bind means there is no multisampled picture to resolve.
    camera.SetTargetSize(size);
    const bool multisampled = _state->multisample.Bind(size);
    RenderStats stats = RenderInto(camera, items);
    if (multisampled) _state->multisample.Resolve();
    return stats;
}

RenderStats Renderer::Render(Camera& camera, std::span<const RenderItem* const> items, RenderTarget& target) {
    camera.SetTargetSize(target.size());
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    RenderStats stats = RenderInto(camera, items);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return stats;
}

RenderStats Renderer::RenderInto(Camera& camera, std::span<const RenderItem* const> items) {
    State& state = *_state;

    ViewportRect pixels = camera.pixelRect();
    auto x = static_cast<GLint>(std::lround(pixels.x)), y = static_cast<GLint>(std::lround(pixels.y));
    auto width = static_cast<GLsizei>(std::lround(pixels.width)), height = static_cast<GLsizei>(std::lround(pixels.height));
    glViewport(x, y, width, height);
    // glClear ignores the viewport but obeys the scissor box, so without it a camera covering part
    // of the target would wipe the rest too.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    // glClear also obeys the write masks, so they are opened first in case earlier drawing left
    // one shut.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == CameraClear::SolidColor) {
        Color background = camera.backgroundColor;
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClear::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    glEnable(GL_DEPTH_TEST);
    // LEQUAL also accepts equal depth, so a surface lying exactly at the cleared depth of 1 is
    // still drawn.
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    // Opaque surfaces keep the target's alpha; blended ones composite over it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    state.drawList.Build(camera, items, state.options.instancing);
    state.drawer.BeginFrame(camera, environment);
    RenderStats stats;
    stats.culledItems = state.drawList.stats().culledItems;
    state.drawer.Draw(state.drawList, stats);

    // Resets state that outlives this call: a scissor box left on would clip the UI drawn next.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return stats;
}

namespace {

// Returns the pixels with the bottom row first, as glReadPixels delivers them. A picture of zero
// size comes back empty without touching GL.
Image ReadFramebuffer(GLuint framebuffer, Extent size, GLenum buffer) {
    Image image(size.width, size.height);
    if (image.empty()) return image;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadBuffer(buffer);
    // Rows must follow each other without gaps: with an alignment of 8, a row of 3 pixels (12
    // bytes) would be padded to 16 and no longer match the image.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return image;
}

} // namespace

Image Renderer::ReadPixels() const { return ReadFramebuffer(0, _window.DrawableSize(), GL_BACK); }

Image Renderer::ReadPixels(const RenderTarget& target) const {
    return ReadFramebuffer(target.framebuffer(), target.size(), GL_COLOR_ATTACHMENT0);
}

void Renderer::CaptureScreenshot(const std::filesystem::path& path) const { WritePng(ReadPixels(), path); }

void Renderer::RequestScreenshot(std::filesystem::path path) { CaptureFrame(std::move(path), {}); }

Extent Renderer::PixelSize() const { return _window.DrawableSize(); }

void Renderer::CaptureFrame(std::filesystem::path path, Done done) {
    _requestedScreenshots.push_back({std::move(path), std::move(done)});
}

void Renderer::EndFrame() {
    // Reading pixels back makes the CPU wait for the GPU, so frames without a request skip it.
    if (_requestedScreenshots.empty()) return;
    Image frame = ReadPixels();
    // Taken out first: a `done` may ask for the next frame's picture.
    std::vector<RequestedScreenshot> requested = std::exchange(_requestedScreenshots, {});
    for (RequestedScreenshot& screenshot : requested) {
        // Each file gets its own outcome, so one failed write does not stop the rest; error stays
        // empty on success.
        std::optional<std::string> error;
        try {
            WritePng(frame, screenshot.path);
        } catch (const std::runtime_error& failure) {
            error = failure.what();
        }
        if (screenshot.done) screenshot.done(error);
        else if (error) Log::Error(*error);
    }
}

std::size_t Renderer::uploadedMeshCount() const { return _state->drawer.uploadedMeshCount(); }

int Renderer::multisamples() const { return _state->multisample.samples(); }

} // namespace Platform

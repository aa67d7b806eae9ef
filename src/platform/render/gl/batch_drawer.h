#pragma once
// The GL half of drawing a frame: the shader programs, the GPU copies of meshes and textures,
// the per-frame uniform block and the instance buffer, and the draw calls for a DrawList.
// Needs a current GL 3.3 context for its whole life.

#include <epoxy/gl.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl/gpu_cache.h"
#include "platform/render/gl/gpu_mesh.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/gl/program.h"

namespace Platform {
struct RenderEnvironment;
struct RenderStats;
} // namespace Platform

namespace Platform::Gl {

class BatchDrawer {
public:
    /// Compiles every shader; throws GraphicsError when one fails.
    BatchDrawer();
    ~BatchDrawer();
    BatchDrawer(const BatchDrawer&) = delete;
    BatchDrawer& operator=(const BatchDrawer&) = delete;

    /// Releases GPU copies of destroyed meshes and textures, forgets the state of the last frame
    /// and uploads the camera and light.
    void BeginFrame(const Camera& camera, const RenderEnvironment& environment);
    /// Issues the draw calls of the list into the bound framebuffer and counts them into stats.
    void Draw(const DrawList& list, RenderStats& stats);

    std::size_t uploadedMeshCount() const { return _meshes.size(); }

private:
    GLuint TextureHandle(const std::shared_ptr<Texture2D>& texture);
    void SetUniform(const UniformSlot& slot, const PropertyValue& value);
    void ApplyMaterial(const Program& program, const Material& material);
    void ApplyOverrides(const Program& program, const PropertySet& block);
    void UploadInstances(const DrawList& list);
    void BindInstanceArrays(std::uint32_t firstInstance);
    static void SetConstantInstance(const InstanceData& instance);
    void SetCapability(std::optional<bool>& current, GLenum capability, bool enabled);
    void SetDepthWrites(bool enabled);
    void SetMirrored(bool enabled);

    std::vector<std::unique_ptr<Program>> _programs;
    GpuCache<Mesh, GpuMesh> _meshes;
    GpuCache<Texture2D, GpuTexture> _textures;
    std::shared_ptr<Texture2D> _whiteTexture;
    GLuint _instanceBuffer = 0;
    std::size_t _instanceCapacity = 0;
    GLuint _frameBuffer = 0;

    // What the GL state holds now, to skip redundant changes within a frame.
    const Program* _boundProgram = nullptr;
    const Material* _boundMaterial = nullptr;
    GLuint _boundVertexArray = 0;
    std::optional<bool> _blending;
    std::optional<bool> _culling;
    std::optional<bool> _depthWrites;
    std::optional<bool> _mirrored;
};

} // namespace Platform::Gl

#include "platform/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gpu_cache.h"
#include "platform/render/gl/gpu_mesh.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/shader_sources.h"
#include "platform/render/primitives.h"
#include "platform/window/driver_allocations.h"

namespace Platform {
namespace {

constexpr std::uint8_t WhiteByte = 255;
constexpr GLsizei InstanceStride = sizeof(InstanceData);
constexpr int InstanceColorOffset = offsetof(InstanceData, color);
constexpr int InstanceNormalOffset = offsetof(InstanceData, normalMatrix);
constexpr int NormalColumnFloats = 3;
constexpr int FloatsPerColumn = 4;
constexpr int TrianglesPerIndex = 3;

// The "Frame" uniform block, std140.
struct FrameBlock {
    std::array<float, 16> view;
    std::array<float, 16> projection;
    std::array<float, 16> viewProjection;
    std::array<float, 4> cameraPosition;
    std::array<float, 4> cameraRight;
    std::array<float, 4> cameraUp;
    std::array<float, 4> toLight;
    std::array<float, 4> lightColor;
    std::array<float, 4> ambientColor;
    std::array<float, 4> time;
};

std::array<float, 4> Vec4(Vector3 v, float w = 0.0f) { return {v.x, v.y, v.z, w}; }
std::array<float, 4> Vec4(Color c) { return {c.r, c.g, c.b, c.a}; }

const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

} // namespace

struct Renderer::State {
    RendererOptions options;
    std::vector<std::unique_ptr<Gl::Program>> programs;
    Gl::GpuCache<Mesh, Gl::GpuMesh> meshes;
    Gl::GpuCache<Texture2D, Gl::GpuTexture> textures;
    std::shared_ptr<Texture2D> whiteTexture;
    GLuint instanceBuffer = 0;
    std::size_t instanceCapacity = 0;
    GLuint frameBuffer = 0;
    DrawList drawList;

    // What the GL state holds now, to skip redundant changes within a frame.
    const Gl::Program* boundProgram = nullptr;
    const Material* boundMaterial = nullptr;
    GLuint boundVertexArray = 0;
    std::optional<bool> blending;
    std::optional<bool> depthWrites;
    std::optional<bool> culling;
    std::optional<bool> mirrored;

    ~State() {
        programs.clear();
        meshes.Clear();
        textures.Clear();
        if (instanceBuffer != 0) glDeleteBuffers(1, &instanceBuffer);
        if (frameBuffer != 0) glDeleteBuffers(1, &frameBuffer);
    }

    GLuint TextureHandle(const std::shared_ptr<Texture2D>& texture) {
        const std::shared_ptr<Texture2D>& source = texture ? texture : whiteTexture;
        auto lookup = textures.Acquire(source);
        if (lookup.stale) lookup.gpu.Upload(*source);
        return lookup.gpu.handle();
    }

    void SetUniform(const Gl::UniformSlot& slot, const PropertyValue& value) {
        switch (slot.type) {
        case GL_FLOAT: glUniform1f(slot.location, value.type == PropertyType::Float ? value.number : value.color.r); break;
        case GL_FLOAT_VEC4: {
            Color color = value.type == PropertyType::Color ? value.color : Color(value.number, value.number, value.number, value.number);
            glUniform4f(slot.location, color.r, color.g, color.b, color.a);
            break;
        }
        case GL_SAMPLER_2D:
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot.textureUnit));
            glBindTexture(GL_TEXTURE_2D, TextureHandle(value.type == PropertyType::Texture ? value.texture : nullptr));
            break;
        default: break;
        }
    }

    // Every uniform of the program from the material, falling back to the shader's defaults, so
    // no value lingers from the previous material.
    void ApplyMaterial(const Gl::Program& program, const Material& material) {
        const PropertySet& defaults = GetShaderInfo(program.kind()).defaults;
        static const PropertyValue zero{};
        for (const Gl::UniformSlot& slot : program.uniforms()) {
            const PropertyValue* value = material.properties().Find(slot.id);
            if (value == nullptr) value = defaults.Find(slot.id);
            SetUniform(slot, value != nullptr ? *value : zero);
        }
        glUniform1f(program.opaqueLocation(), material.isTransparent() ? 0.0f : 1.0f);
    }

    void ApplyOverrides(const Gl::Program& program, const PropertySet& block) {
        for (const PropertyValue& value : block.values())
            if (const Gl::UniformSlot* slot = program.Find(value.id)) SetUniform(*slot, value);
    }

    void SetBlending(bool enabled) {
        if (blending == enabled) return;
        blending = enabled;
        if (enabled) glEnable(GL_BLEND);
        else glDisable(GL_BLEND);
    }

    void SetDepthWrites(bool enabled) {
        if (depthWrites == enabled) return;
        depthWrites = enabled;
        glDepthMask(enabled ? GL_TRUE : GL_FALSE);
    }

    void SetCulling(bool enabled) {
        if (culling == enabled) return;
        culling = enabled;
        if (enabled) glEnable(GL_CULL_FACE);
        else glDisable(GL_CULL_FACE);
    }

    // The game's triangles face where Cross(b - a, c - a) points, which is clockwise on screen;
    // a mirroring transform turns that round.
    void SetMirrored(bool enabled) {
        if (mirrored == enabled) return;
        mirrored = enabled;
        glFrontFace(enabled ? GL_CCW : GL_CW);
    }

    void ResetFrameState() {
        boundProgram = nullptr;
        boundMaterial = nullptr;
        boundVertexArray = 0;
        blending.reset();
        depthWrites.reset();
        culling.reset();
        mirrored.reset();
    }

    void UploadFrame(const Camera& camera, const RenderEnvironment& environment) {
        FrameBlock block{};
        block.view = camera.worldToCameraMatrix().m;
        block.projection = camera.projectionMatrix().m;
        block.viewProjection = camera.viewProjectionMatrix().m;
        block.cameraPosition = Vec4(camera.position, 1.0f);
        block.cameraRight = Vec4(camera.right());
        block.cameraUp = Vec4(camera.up());
        block.toLight = Vec4((-environment.lightDirection).normalized());
        block.lightColor = Vec4(environment.lightColor);
        block.ambientColor = Vec4(environment.ambientColor);
        block.time = {environment.time, 0.0f, 0.0f, 0.0f};
        glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &block);
        glBindBufferBase(GL_UNIFORM_BUFFER, Gl::FrameBlockBinding, frameBuffer);
    }

    void BindInstanceArrays(std::uint32_t firstInstance) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        std::size_t base = static_cast<std::size_t>(firstInstance) * InstanceStride;
        for (unsigned column = 0; column < Gl::InstanceMatrixColumns; ++column) {
            GLuint attribute = Gl::InstanceMatrixAttribute + column;
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, FloatsPerColumn, GL_FLOAT, GL_FALSE, InstanceStride,
                                  ByteOffset(base + column * FloatsPerColumn * sizeof(float)));
            glVertexAttribDivisor(attribute, 1);
        }
        glEnableVertexAttribArray(Gl::InstanceColorAttribute);
        glVertexAttribPointer(Gl::InstanceColorAttribute, FloatsPerColumn, GL_FLOAT, GL_FALSE, InstanceStride,
                              ByteOffset(base + InstanceColorOffset));
        glVertexAttribDivisor(Gl::InstanceColorAttribute, 1);
        for (unsigned column = 0; column < Gl::InstanceNormalColumns; ++column) {
            GLuint attribute = Gl::InstanceNormalAttribute + column;
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, NormalColumnFloats, GL_FLOAT, GL_FALSE, InstanceStride,
                                  ByteOffset(base + InstanceNormalOffset + column * FloatsPerColumn * sizeof(float)));
            glVertexAttribDivisor(attribute, 1);
        }
    }

    // A single object takes its matrix and colour as constant attributes, as a per-object draw.
    static void SetConstantInstance(const InstanceData& instance) {
        for (unsigned column = 0; column < Gl::InstanceMatrixColumns; ++column) {
            GLuint attribute = Gl::InstanceMatrixAttribute + column;
            glDisableVertexAttribArray(attribute);
            glVertexAttrib4fv(attribute, &instance.localToWorld[column * FloatsPerColumn]);
        }
        glDisableVertexAttribArray(Gl::InstanceColorAttribute);
        glVertexAttrib4f(Gl::InstanceColorAttribute, instance.color.r, instance.color.g, instance.color.b,
                         instance.color.a);
        for (unsigned column = 0; column < Gl::InstanceNormalColumns; ++column) {
            GLuint attribute = Gl::InstanceNormalAttribute + column;
            glDisableVertexAttribArray(attribute);
            glVertexAttrib4fv(attribute, &instance.normalMatrix[column * FloatsPerColumn]);
        }
    }

    void DrawBatches(RenderStats& stats) {
        auto instances = drawList.instances();
        bool anyInstanced = false;
        for (const DrawBatch& batch : drawList.batches()) anyInstanced = anyInstanced || batch.instanceCount > 1;
        if (anyInstanced) {
            // The buffer only grows, so steady frames reuse its storage instead of reallocating it.
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
            if (instances.size_bytes() > instanceCapacity) {
                instanceCapacity = std::max(instances.size_bytes(), instanceCapacity * 2);
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
            }
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data());
        }

        for (const DrawBatch& batch : drawList.batches()) {
            const Material& material = *batch.material;
            const Gl::Program& program = *programs[static_cast<std::size_t>(material.shader())];
            const ShaderInfo& info = GetShaderInfo(material.shader());
            if (&program != boundProgram) {
                glUseProgram(program.handle());
                boundProgram = &program;
                boundMaterial = nullptr;
            }
            if (&material != boundMaterial || batch.usesPropertyBlock) {
                ApplyMaterial(program, material);
                boundMaterial = &material;
            }
            if (batch.usesPropertyBlock) {
                ApplyOverrides(program, batch.item->propertyBlock);
                boundMaterial = nullptr;
            }
            SetBlending(material.isTransparent());
            SetDepthWrites(info.writesDepth && !material.isTransparent());
            SetCulling(info.cullBackFaces);
            SetMirrored(batch.mirrored);

            auto lookup = meshes.Acquire(batch.item->mesh);
            if (lookup.stale) {
                lookup.gpu.Upload(*batch.item->mesh);
                boundVertexArray = lookup.gpu.vertexArray();
            }
            if (lookup.gpu.vertexArray() != boundVertexArray) {
                glBindVertexArray(lookup.gpu.vertexArray());
                boundVertexArray = lookup.gpu.vertexArray();
            }
            Gl::GpuMesh::Range range = lookup.gpu.subMesh(batch.subMesh);
            if (range.indexCount == 0) continue;
            const void* firstIndex = ByteOffset(range.firstIndex * sizeof(std::uint32_t));
            if (batch.instanceCount == 1) {
                SetConstantInstance(instances[batch.firstInstance]);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT, firstIndex);
            } else {
                BindInstanceArrays(batch.firstInstance);
                glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                                        firstIndex, static_cast<GLsizei>(batch.instanceCount));
            }
            ++stats.drawCalls;
            stats.instances += static_cast<int>(batch.instanceCount);
            stats.triangles += static_cast<int>(range.indexCount / TrianglesPerIndex * batch.instanceCount);
        }
        glBindVertexArray(0);
        glUseProgram(0);
    }
};

Renderer::Renderer(Window& window, RendererOptions options) : _state(std::make_unique<State>()), _window(window) {
    if (!window.HasGraphics()) {
        throw GraphicsError("Renderer: the window has no OpenGL context (it is headless); open a window with "
                            "graphics, or run without a renderer.");
    }
    _state->options = options;
    [[maybe_unused]] DriverAllocationScope shaderCompilation;
    for (int kind = 0; kind < ShaderKindCount; ++kind)
        _state->programs.push_back(std::make_unique<Gl::Program>(static_cast<ShaderKind>(kind)));
    _state->whiteTexture = std::make_shared<Texture2D>(1, 1);
    _state->whiteTexture->name = "White";
    const std::array<std::uint8_t, 4> white{WhiteByte, WhiteByte, WhiteByte, WhiteByte};
    _state->whiteTexture->SetBytes(white);
    glGenBuffers(1, &_state->instanceBuffer);
    glGenBuffers(1, &_state->frameBuffer);
    glBindBuffer(GL_UNIFORM_BUFFER, _state->frameBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
    WarmUp();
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
            for (int copy = 0; copy <= CopiesPerMaterial; ++copy) {
                RenderItem& item = items.emplace_back();
                item.mesh = mesh;
                item.materials.SetShared(material);
                // The last copy draws alone.
                if (copy == CopiesPerMaterial) item.propertyBlock.SetFloat(ShaderProperty::Clamp, 0.0f);
            }
        }
    }
    std::vector<const RenderItem*> pointers;
    for (const RenderItem& item : items) pointers.push_back(&item);
    Camera camera;
    camera.position = Vector3::back() * 2.0f;
    RenderTarget target(WarmUpTargetSize);
    Render(camera, pointers, target);
    glFinish();
}

Renderer::~Renderer() = default;

bool Renderer::instancing() const { return _state->options.instancing; }

void Renderer::SetInstancing(bool enabled) { _state->options.instancing = enabled; }

RenderStats Renderer::Render(Camera& camera, std::span<const RenderItem* const> items) {
    camera.SetTargetSize(_window.DrawableSize());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return RenderInto(camera, items);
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
    state.meshes.Sweep();
    state.textures.Sweep();
    state.ResetFrameState();

    ViewportRect pixels = camera.pixelRect();
    auto x = static_cast<GLint>(std::lround(pixels.x)), y = static_cast<GLint>(std::lround(pixels.y));
    auto width = static_cast<GLsizei>(std::lround(pixels.width)), height = static_cast<GLsizei>(std::lround(pixels.height));
    glViewport(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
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
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    // Opaque surfaces keep the target's alpha; blended ones composite over it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    state.drawList.Build(camera, items, state.options.instancing);
    state.UploadFrame(camera, environment);
    RenderStats stats;
    stats.culledItems = state.drawList.stats().culledItems;
    state.DrawBatches(stats);

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return stats;
}

namespace {

Image ReadFramebuffer(GLuint framebuffer, Extent size, GLenum buffer) {
    Image image(size.width, size.height);
    if (image.empty()) return image;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadBuffer(buffer);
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

std::size_t Renderer::uploadedMeshCount() const { return _state->meshes.size(); }

} // namespace Platform
